/*
 * Carries what the page reports to the player and the keyboard, which share one runtime. The
 * keyboard is updated after the player, so that the page's text box follows the field as the
 * player left it.
 */
#include "host/web/WebHost.h"

#include <random>

namespace orvanta {
namespace {

/// The page's style sheet decides its size.
SdlPointer<SDL_Window> openCanvas(const App& app) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A canvas is wiped when it changes size. With alpha the page shows through, not black.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SdlPointer<SDL_Window> window(
        SDL_CreateWindow(app.title.c_str(), 0, 0, 1, 1,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw SdlError("the canvas cannot be used");
    return window;
}

}  // namespace

// The services are declared before `runtime_`, so they exist by the time platform() hands them
// over.
WebHost::WebHost(const App& app)
    : runtime_(app, platform(), std::random_device()()),
      window_(openCanvas(app)),
      player_(app, runtime_, *window_, SoundStart::whenTold),
      keyboard_(runtime_) {}

void WebHost::frame(double now) {
    // Time that passes while the canvas is blind is dropped. The clock still notes `now`, so the
    // next seen frame counts only from there.
    clock_.advance(now, !blind());
    player_.frame();
    keyboard_.update();
}

void WebHost::handleInput() {
    player_.handleEvents();
    keyboard_.update();
}

void WebHost::editText(const std::string& text, std::size_t selectionBegin,
                       std::size_t selectionEnd) {
    keyboard_.edit({text, selectionBegin, selectionEnd});
}

void WebHost::setVisible(bool visible) {
    visible_ = visible;
    updateActivation();
}

void WebHost::setContextLost(bool lost) {
    contextLost_ = lost;
    if (lost) {
        player_.loseRenderer();
    } else {
        player_.renewRenderer();
    }
    updateActivation();
}

Platform WebHost::platform() {
    return {clock_, log_, assets_, browser_, loader_, storage_, bridge_, device_, clipboard_};
}

// Either reason alone keeps the player inactive: a page that is shown again while its context is
// still lost waits for the context.
void WebHost::updateActivation() {
    player_.setActive(visible_ && !contextLost_);
}

}  // namespace orvanta
