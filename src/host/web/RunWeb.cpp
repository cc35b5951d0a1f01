#include "host/web/RunWeb.h"

#include <emscripten/bind.h>

#include "host/web/WebHost.h"

namespace orvanta {
namespace {

/// The page would see a C++ exception as a bare number, so it is told the message instead.
template <class Action>
void guarded(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        pageService("runner").call<void>("fail", std::string(error.what()));
    }
}

template <auto Operation, class... Arguments>
void callGuarded(WebHost& host, Arguments... arguments) {
    guarded([&] { (host.*Operation)(arguments...); });
}

EMSCRIPTEN_BINDINGS(webHost) {
    using std::size_t;
    emscripten::class_<WebHost>("WebHost")
        .function("frame", &callGuarded<&WebHost::frame, double>)
        .function("handleInput", &callGuarded<&WebHost::handleInput>)
        .function("editText", &callGuarded<&WebHost::editText, std::string, size_t, size_t>)
        .function("setVisible", &callGuarded<&WebHost::setVisible, bool>)
        .function("setContextLost", &callGuarded<&WebHost::setContextLost, bool>)
        .function("redraw", &callGuarded<&WebHost::redraw>)
        .function("startSound", &callGuarded<&WebHost::startSound>)
        .function("blind", &WebHost::blind);
}

}  // namespace

void runWeb(const AppMaker& makeApp) {
    guarded([&] {
        const App app = makeApp(bytesOf(pageService("settings")));
        // Passed as a bare pointer, the host would be deleted when the call returns.
        const PageObject host(std::make_unique<WebHost>(app));
        pageService("runner").call<void>("run", host);
    });
}

}  // namespace orvanta
