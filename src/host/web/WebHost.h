#pragma once

#include <string>

#include "host/sdl/SdlPlayer.h"
#include "host/web/FrameClock.h"
#include "host/web/WebKeyboard.h"
#include "host/web/WebLoader.h"
#include "host/web/WebServices.h"

namespace orvanta {

/// Plays an app on the page's canvas. The page owns it, and tells it all that SDL does not notice.
class WebHost {
public:
    explicit WebHost(const App& app);

    /// `now` is the page's time in milliseconds.
    void frame(double now);
    /// Acts on the input so far at once, while the browser still counts it as the player's doing.
    void handleInput();
    void editText(const std::string& text, std::size_t selectionBegin, std::size_t selectionEnd);

    void setVisible(bool visible);
    void setContextLost(bool lost);
    void redraw() { player_.redraw(); }
    void startSound() { player_.startSound(); }

    /// The canvas does not show the stage as it is.
    [[nodiscard]] bool blind() const { return player_.blind(); }

private:
    [[nodiscard]] Platform platform();
    void updateActivation();

    FrameClock clock_;
    WebLog log_;
    WebAssets assets_;
    WebBrowser browser_;
    WebLoader loader_;
    WebStorage storage_;
    WebScriptBridge bridge_;
    WebDevice device_;
    WebClipboard clipboard_;

    Runtime runtime_;
    SdlVideo video_;
    SdlPointer<SDL_Window> window_;
    SdlPlayer player_;
    WebKeyboard keyboard_;
    bool visible_ = true;
    bool contextLost_ = false;
};

}  // namespace orvanta
