#pragma once

#include <optional>

#include "host/sdl/Sdl.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

class Input;

/// Passes a window's mouse, touch, key and focus events to the runtime.
class SdlInput {
public:
    SdlInput(SDL_Window& window, Input& input, Vec2 stageSize);

    /// Ignores events of other kinds.
    void handle(const SDL_Event& event);
    /// Tells the app, unless it knows already.
    void setActive(bool active);
    /// Makes the cursor and the text input follow what the stage wants.
    void update();

private:
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void liftFinger();
    [[nodiscard]] Vec2 onStage(int x, int y) const;

    SDL_Window& window_;
    Input& input_;
    Vec2 stageSize_;
    SdlPointer<SDL_Cursor> hand_;
    bool handShown_ = false;
    std::optional<bool> active_;
    /// The finger that acts as the pointer, and where it is.
    std::optional<SDL_FingerID> finger_;
    Vec2 fingerPosition_;
};

}  // namespace orvanta
