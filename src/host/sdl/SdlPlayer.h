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

/// Runs an app in a window. The desktop and the browser differ only in the platform that they hand
/// in and in who calls `frame`.
class SdlPlayer {
public:
    SdlPlayer(const App& app, const Platform& platform, SDL_Window& window, std::uint64_t seed);

    [[nodiscard]] Runtime& runtime() { return runtime_; }

    /// Handles waiting events, runs the ticks that are due, and draws if anything has changed.
    void frame();
    [[nodiscard]] int millisecondsUntilTick() const { return schedule_.untilNext(now()); }
    /// The window was asked to close.
    [[nodiscard]] bool closed() const { return closed_; }

private:
    void handle(const SDL_Event& event);
    void draw();
    [[nodiscard]] double now() const;

    SDL_Window& window_;
    std::optional<SdlRenderer> renderer_;
    Runtime runtime_;
    SdlInput input_;
    std::optional<SdlAudio> audio_;
    TickSchedule schedule_;
    /// The stage's revision that the window shows.
    std::optional<std::uint64_t> shown_;
    bool closed_ = false;
};

}  // namespace orvanta
