#pragma once

#include <memory>
#include <string_view>

#include "runtime/input/HoverTracker.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

class Clipboard;
class ContextMenuView;
class FontLibrary;
class Stage;
class TextField;

/// Turns what the player does into events on the display tree. Positions are those of the stage
/// as it lies unzoomed on the output.
class Input {
public:
    Input(Stage& stage, FontLibrary& fonts, Clipboard& clipboard);

    void pointerMove(Vec2 position);
    void pointerDown(Vec2 position);
    void pointerUp(Vec2 position);
    /// The mouse left the window, or the finger was lifted.
    void pointerLeave();
    /// The second mouse button.
    void openContextMenu(Vec2 position);

    void keyDown(int keyCode, bool control = false);
    void keyUp(int keyCode, bool control = false);
    void type(std::string_view text);

    void setActive(bool active);

    /// Catches up with objects that moved, came or went under a resting pointer.
    void refreshHover();

    [[nodiscard]] bool handCursor() const { return hover_.handCursor(); }
    /// The editable field that has the keyboard focus, if any: the host then takes text input.
    [[nodiscard]] std::shared_ptr<TextField> editedField();

private:
    void moveTo(Vec2 position);
    void sendKey(const KeyEvent& event);

    Stage& stage_;
    FontLibrary& fonts_;
    Clipboard& clipboard_;
    HoverTracker hover_;
    std::weak_ptr<ContextMenuView> menu_;
    bool pointerPresent_ = false;
    bool selectingText_ = false;
};

}  // namespace orvanta
