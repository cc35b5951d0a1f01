/*
 * Turns pointer and key input into events on the display tree. A move, press or release first goes
 * through `moveTo`, which refreshes the hover chain, so the event then reaches what is under the
 * pointer now. Two states span calls: a press on a text field starts a selection that moves extend
 * and a release ends, and an open menu takes the next press for itself.
 */
#include "runtime/input/Input.h"

#include "runtime/display/Stage.h"
#include "runtime/input/ContextMenuView.h"
#include "runtime/text/TextField.h"

namespace orvanta {

Input::Input(Stage& stage, FontLibrary& fonts, Clipboard& clipboard)
    : stage_(stage), fonts_(fonts), clipboard_(clipboard), hover_(stage) {}

void Input::pointerMove(Vec2 position) {
    moveTo(position);
    // The drag follows the focused field, not the hovered object, so it goes on when the pointer
    // leaves the field.
    if (const auto field = selectingText_ ? stage_.focusedField() : nullptr) {
        field->placeCaret(field->stageToLocal(stage_.pointerPosition()), true);
    }
    hover_.send(events::pointerMove, stage_.pointerPosition());
}

void Input::pointerDown(Vec2 position) {
    moveTo(position);
    if (const auto menu = menu_.lock()) {
        // `menu` keeps the view alive while the action runs, and the hover chain still names the
        // pressed row until the next refresh. Returning here hides the press from whatever lies
        // beneath.
        menu->removeFromParent();
        menu->choose(hover_.target().get());
        return;
    }
    const auto field = std::dynamic_pointer_cast<TextField>(hover_.target());
    selectingText_ = field && (field->options().editable || field->options().selectable);
    if (selectingText_) {
        stage_.setFocus(field.get());
        field->placeCaret(field->stageToLocal(stage_.pointerPosition()), false);
    }
    hover_.send(events::pointerDown, stage_.pointerPosition());
}

void Input::pointerUp(Vec2 position) {
    moveTo(position);
    selectingText_ = false;
    hover_.send(events::pointerUp, stage_.pointerPosition());
}

void Input::pointerLeave() {
    pointerPresent_ = false;
    // With no pointer present the whole chain is told `pointerOut`, before the stage hears
    // `pointerLeave`.
    refreshHover();
    stage_.notify(Event(events::pointerLeave.name));
}

void Input::openContextMenu(Vec2 position) {
    if (const auto menu = menu_.lock()) menu->removeFromParent();
    if (!stage_.contextMenu()) return;
    const auto menu = std::make_shared<ContextMenuView>(stage_, fonts_, position);
    stage_.addChild(menu);
    // Held weakly, so it expires once the removed view is released, and `lock` then reports no
    // open menu.
    menu_ = menu;
}

void Input::keyDown(int keyCode, bool control) {
    // Escape that closes a menu reaches neither the text field nor the key listeners.
    if (const auto menu = keyCode == keys::escape ? menu_.lock() : nullptr) {
        menu->removeFromParent();
        return;
    }
    const KeyEvent event(events::keyDown.name, keyCode, control);
    // The field handles the key before the listeners are told.
    if (const auto field = stage_.focusedField()) field->pressKey(event, clipboard_);
    sendKey(event);
}

void Input::keyUp(int keyCode, bool control) {
    sendKey(KeyEvent(events::keyUp.name, keyCode, control));
}

void Input::type(std::string_view text) {
    if (const auto field = editedField()) field->type(text);
}

void Input::setActive(bool active) {
    stage_.notify(Event(active ? events::activate.name : events::deactivate.name));
}

void Input::refreshHover() {
    hover_.update(pointerPresent_ ? std::optional(stage_.pointerPosition()) : std::nullopt);
}

std::shared_ptr<TextField> Input::editedField() {
    auto field = stage_.focusedField();
    return field && field->options().editable ? field : nullptr;
}

void Input::moveTo(Vec2 position) {
    // Undoes the stage's zoom: with the stage at -60 and scale 2, an output x of 100 becomes (100
    // + 60) / 2 = 80.
    stage_.setPointerPosition((position - stage_.position()) * (1 / stage_.scale().x));
    pointerPresent_ = true;
    refreshHover();
}

void Input::sendKey(const KeyEvent& event) {
    const auto focus = stage_.focus();
    (focus ? *focus : stage_).dispatch(event);
}

}  // namespace orvanta
