/*
 * Sets up SDL, the services and the runtime for a desktop window, then runs the loop until the
 * player is closed. The first screen is decoded on a second thread while video and the window
 * start on this one, and the two meet before the player is made. A standard exception from any of
 * this ends in runDesktop, as a line on the error stream and a failing exit code.
 */
#include "host/desktop/DesktopHost.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>

#include "host/desktop/CurlLoader.h"
#include "host/desktop/DesktopBrowser.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/HeapPolicy.h"
#include "host/native/AssetFolder.h"
#include "host/native/FileStorage.h"
#include "host/sdl/SdlPlayer.h"
#include "host/sdl/SdlServices.h"
#include "runtime/text/Utf8.h"

namespace orvanta {
namespace {

// A stage of 640 by 480 opens in a window of 960 by 720.
constexpr double firstWindowScale = 1.5;

/// A relative XDG_DATA_HOME is to be ignored, as its convention says.
std::filesystem::path storeFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "orvanta";
    // Without HOME the store lies below the current directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/orvanta";
}

/// Left to itself, SDL falls back to a driver that shows nothing when there is no display. The
/// variable SDL_VIDEODRIVER still overrules this.
void chooseVideoDrivers() {
    // SDL tries the names from left to right, so X11 comes first even in a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
}

// It has the variadic signature of ALSA's error handler, so that it can replace the one that
// prints.
void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of complaints, though the game just runs silent.
void hushAlsa() {
    using Handler = decltype(&ignoreComplaint);
    // Looked up by name among the loaded libraries, so the program needs no link to ALSA. If the
    // name is not found, nothing is changed.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
    }
}

SdlPointer<SDL_Window> openWindow(const App& app) {
    const Vec2 size = app.stageSize * firstWindowScale;
    SdlPointer<SDL_Window> window(
        SDL_CreateWindow(app.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw SdlError("the window cannot be opened");
    return window;
}

void setIcon(SDL_Window& window, Bitmap icon) {
    // The surface borrows the pixels without copying them, so the icon must outlive it, as the
    // parameter does here.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * Bitmap::channels, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, surface.get());
}

void play(const App& app) {
    // The hints come before SdlVideo is made, because SDL chooses its driver when video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    chooseVideoDrivers();
    hushAlsa();
    reuseFreedMemory();

    // Locals are destroyed in reverse order, so the runtime goes before the services that it was
    // given.
    SdlClock clock;
    SdlLog log;
    AssetFolder assets;
    DesktopBrowser browser(log);
    CurlLoader loader;
    FileStorage storage(storeFolder());
    AbsentScriptBridge bridge;
    DesktopDevice device;
    SdlClipboard clipboard;
    Runtime runtime(app, {clock, log, assets, browser, loader, storage, bridge, device, clipboard},
                    std::random_device()());

    // The graphics driver takes longer to start than the first screen does to decode.
    auto decoding = std::async(std::launch::async, [&] {
        if (!app.firstScreen.empty()) runtime.pictures.preload(app.firstScreen);
    });
    // Should this or the window throw, the future's destructor still waits for the decoding
    // thread, which therefore cannot outlive the runtime.
    const SdlVideo video;
    const auto window = openWindow(app);
    // Until this returns, the other thread may be changing runtime.pictures, so nothing above may
    // touch them. It also rethrows what the preloading threw.
    decoding.get();

    SdlPlayer player(app, runtime, *window);
    if (!app.icon.empty()) setIcon(*window, runtime.pictures.pixels(app.icon));

    // Comes once the start is over, since it undoes the high thresholds that were set for it.
    returnFreedMemory();

    while (!player.closed()) {
        // With null the event stays in SDL's queue. The wait ends at an event or when the next
        // tick is due, whichever is first.
        SDL_WaitEventTimeout(nullptr, player.millisecondsUntilTick());
        player.frame();
    }
}

}  // namespace

int runDesktop(const App& app) {
    try {
        play(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.title.c_str(), oneLine(error.what()).c_str());
        return EXIT_FAILURE;
    }
}

}  // namespace orvanta
