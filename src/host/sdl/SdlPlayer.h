#pragma once

#include <cstdint>
#include <optional>

#include "host/sdl/Sdl.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlInput.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/TickSchedule.h"
#include "runtime/Runtime.h"

namespace orvanta {

/// A browser plays no sound before the first tap.
enum class SoundStart : std::uint8_t { atOnce, whenTold };

/// Runs an app in a window. The desktop and the browser differ only in the platform that they hand
/// in and in who calls `frame`.
class SdlPlayer {
public:
    /// Starts the app on the runtime, and draws its first frame.
    SdlPlayer(const App& app, Runtime& runtime, SDL_Window& window,
              SoundStart sound = SoundStart::atOnce);

    /// Handles waiting events, runs the ticks that are due, and draws if anything has changed.
    void frame();
    /// The first part of `frame`, for a host that must answer an event before the next one.
    void handleEvents();
    [[nodiscard]] int millisecondsUntilTick() const { return schedule_.untilNext(now()); }
    /// The window was asked to close.
    [[nodiscard]] bool closed() const { return closed_; }

    /// The window does not show the stage as it is: pictures are still on their way, or the
    /// graphics device is gone. Presses are ignored meanwhile, and the host should stop its clock.
    [[nodiscard]] bool blind() const { return !renderer_ || awaitingPictures_; }
    /// Nothing is drawn from the one call until the other.
    void loseRenderer();
    void renewRenderer();
    /// The window has lost what it showed.
    void redraw() { shown_.reset(); }

    void startSound();
    /// For reasons other than the window's focus, which is followed anyway.
    void setActive(bool active);

private:
    void handle(const SDL_Event& event);
    void draw();
    [[nodiscard]] double now() const;

    SDL_Window& window_;
    std::optional<SdlRenderer> renderer_;
    Runtime& runtime_;
    SdlInput input_;
    std::optional<SdlAudio> audio_;
    TickSchedule schedule_;
    /// The stage's revision that the window shows.
    std::optional<std::uint64_t> shown_;
    bool awaitingPictures_ = false;
    bool closed_ = false;
};

}  // namespace orvanta
