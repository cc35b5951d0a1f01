/*
 * Keeps the page's text box like the edited field, and calls the page only when the two differ.
 */
#include "host/web/WebKeyboard.h"

#include <utility>

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"

namespace orvanta {

void WebKeyboard::update() {
    const auto field = runtime_.input().editedField();
    if (!field) {
        if (std::exchange(mirror_, std::nullopt)) keyboard_.call<void>("hide");
        return;
    }
    const Vec2 stage = runtime_.stage().size();
    // A field whose left edge is at 200 on a stage 800 wide gives 0.25, whatever the canvas
    // measures.
    const Mirror now{Matrix::scaling({1 / stage.x, 1 / stage.y}).boxOf(field->stageBounds()),
                     field->draft()};
    if (mirror_ == now) return;
    mirror_ = now;
    keyboard_.call<void>("show", now.box.x, now.box.y, now.box.width, now.box.height);
    keyboard_.call<void>("setDraft", now.draft.text, now.draft.selectionBegin,
                         now.draft.selectionEnd);
}

void WebKeyboard::edit(const TextDraft& draft) {
    const auto field = runtime_.input().editedField();
    if (!field || !mirror_) return;
    // Noted before retyping, so that update() answers the page only if the field made something
    // else of the draft.
    mirror_->draft = draft;
    field->retype(draft);
    update();
}

}  // namespace orvanta
