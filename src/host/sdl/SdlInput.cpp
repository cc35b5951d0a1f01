/*
 * Translates SDL events into calls on the runtime's input, with positions scaled from the window
 * to the stage. Mouse and touch both end up as one pointer, and for touch only the newest finger
 * counts, held in finger_ and fingerPosition_ from its press to its lift. Going the other way,
 * update reads what the input wants and sets the cursor and the text input to match.
 */
#include "host/sdl/SdlInput.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/input/Input.h"

namespace orvanta {
namespace {

struct KeyName {
    SDL_Keycode sdl;
    int code;
};

constexpr auto namedKeys = std::to_array<KeyName>({
    {SDLK_BACKSPACE, keys::backspace},
    {SDLK_TAB, keys::tab},
    {SDLK_RETURN, keys::enter},
    {SDLK_KP_ENTER, keys::enter},
    {SDLK_LSHIFT, keys::shift},
    {SDLK_RSHIFT, keys::shift},
    {SDLK_LCTRL, keys::control},
    {SDLK_RCTRL, keys::control},
    {SDLK_ESCAPE, keys::escape},
    {SDLK_SPACE, keys::space},
    {SDLK_END, keys::end},
    {SDLK_HOME, keys::home},
    {SDLK_LEFT, keys::left},
    {SDLK_UP, keys::up},
    {SDLK_RIGHT, keys::right},
    {SDLK_DOWN, keys::down},
    {SDLK_DELETE, keys::forwardDelete},
    {SDLK_AC_BACK, keys::back},
});

/// 0 for a key without a code.
int keyCodeOf(SDL_Keycode key) {
    // SDL names letter keys by their lower-case characters, while the codes are upper case: SDLK_c
    // gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + key - SDLK_a;
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + key - SDLK_0;
    const auto* named = std::find_if(namedKeys.begin(), namedKeys.end(),
                                     [key](const KeyName& name) { return name.sdl == key; });
    return named == namedKeys.end() ? 0 : named->code;
}

}  // namespace

SdlInput::SdlInput(SDL_Window& window, Input& input, Vec2 stageSize)
    : window_(window),
      input_(input),
      stageSize_(stageSize),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // Or every tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: input_.pointerMove(onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: input_.type(event.text.text); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        default: break;
    }
}

void SdlInput::setActive(bool active) {
    // active_ starts out empty, so the first call is passed on whether it says true or false.
    if (std::exchange(active_, active) != active) input_.setActive(active);
}

void SdlInput::update() {
    if (handShown_ != input_.handCursor()) {
        handShown_ = !handShown_;
        SDL_SetCursor(handShown_ ? hand_.get() : SDL_GetDefaultCursor());
    }
    const bool typing = input_.editedField() != nullptr;
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void SdlInput::handleButton(const SDL_MouseButtonEvent& event) {
    const Vec2 position = onStage(event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT && pressed) input_.openContextMenu(position);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (pressed) {
        input_.pointerDown(position);
    } else {
        input_.pointerUp(position);
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // Only a touch screen reports places that match the window; fingers on a touchpad are left
    // out.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The newest finger takes over, so that two thumbs can tap in quick turns.
    if (event.type == SDL_FINGERDOWN) {
        liftFinger();
        finger_ = event.fingerId;
    }
    // A finger that was replaced still sends motions and its lift, which are dropped here.
    if (finger_ != event.fingerId) return;
    // SDL gives touch positions as fractions of the window: 0.25 on a stage 800 wide is 200.
    fingerPosition_ = {event.x * stageSize_.x, event.y * stageSize_.y};
    switch (event.type) {
        case SDL_FINGERDOWN: input_.pointerDown(fingerPosition_); break;
        case SDL_FINGERMOTION: input_.pointerMove(fingerPosition_); break;
        default: liftFinger(); break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event) {
    const int code = keyCodeOf(event.keysym.sym);
    const bool control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (event.state == SDL_RELEASED) {
        input_.keyUp(code, control);
    } else if (!event.repeat || input_.editedField()) {
        // Repeats of a held key get through only while a field is edited; otherwise one press
        // gives one call.
        input_.keyDown(code, control);
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE: input_.pointerLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        default: break;
    }
}

void SdlInput::liftFinger() {
    if (!finger_) return;
    finger_.reset();
    input_.pointerUp(fingerPosition_);
    // A lifted finger hovers nowhere, unlike a mouse after its button goes up.
    input_.pointerLeave();
}

Vec2 SdlInput::onStage(int x, int y) const {
    int width = 0;
    int height = 0;
    // The size is read for each event, so resizing needs no notice: x 300 in a window 600 wide is
    // 400 on a stage 800 wide. The lower bound of 1 avoids dividing by zero.
    SDL_GetWindowSize(&window_, &width, &height);
    return {x * stageSize_.x / std::max(width, 1), y * stageSize_.y / std::max(height, 1)};
}

}  // namespace orvanta
