#pragma once

#include "runtime/events/Event.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

/// The mouse or a finger.
class PointerEvent final : public Event {
public:
    PointerEvent(std::string_view type, Vec2 stagePosition, Vec2 localPosition = {})
        : Event(type, true), stage(stagePosition), local(localPosition) {}

    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<PointerEvent>(*this);
    }

    Vec2 stage;
    /// In the coordinates of the object whose listener is being called.
    Vec2 local;
};

class KeyEvent final : public Event {
public:
    KeyEvent(std::string_view type, int code, bool withControl = false)
        : Event(type, true), keyCode(code), control(withControl) {}

    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<KeyEvent>(*this);
    }

    int keyCode;
    bool control;
};

/// Key codes. A letter or a digit has the code of its capital character.
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int forwardDelete = 46;
/// The back key of a phone or a tablet.
inline constexpr int back = 0x1000;
}  // namespace keys

namespace events {
// These go to the topmost object under the pointer, then up through its containers to the stage.
inline constexpr EventType<PointerEvent> pointerMove{"pointerMove"};
inline constexpr EventType<PointerEvent> pointerDown{"pointerDown"};
inline constexpr EventType<PointerEvent> pointerUp{"pointerUp"};
// These go up only as far as containers are entered or left as a whole.
inline constexpr EventType<PointerEvent> pointerOver{"pointerOver"};
inline constexpr EventType<PointerEvent> pointerOut{"pointerOut"};

// These go to the object with the keyboard focus, then up to the stage.
inline constexpr EventType<KeyEvent> keyDown{"keyDown"};
inline constexpr EventType<KeyEvent> keyUp{"keyUp"};

// These go to the stage alone.
inline constexpr EventType<> tick{"tick"};
inline constexpr EventType<> pointerLeave{"pointerLeave"};
inline constexpr EventType<> activate{"activate"};
inline constexpr EventType<> deactivate{"deactivate"};
}  // namespace events

}  // namespace orvanta
