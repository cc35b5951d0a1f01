/*
 * Applies typing, keys and shortcuts to a text that the caller owns and passes in. The state here
 * is the caret and the anchor, two character indices with the selection between them; they are
 * equal when nothing is selected. Every change of text goes through insert() or eraseSelection(),
 * apart from the clearing in retype(), so those two enforce the read-only flag, and insert() the
 * allowed characters and the length limit.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/platform/Clipboard.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace orvanta {

TextEditor::TextEditor(const TextFieldOptions& options)
    : allowed_(decodeUtf8(options.allowedChars)),
      maxChars_(options.maxChars > 0 ? static_cast<std::size_t>(options.maxChars) : SIZE_MAX),
      editable_(options.editable) {}

void TextEditor::moveCaret(std::size_t index, bool extendSelection) {
    caret_ = index;
    if (!extendSelection) anchor_ = index;
}

void TextEditor::insert(std::u32string& text, std::u32string_view typed) {
    if (!editable_) return;
    for (const char32_t character : typed) {
        if (!allows(character)) continue;
        // Done only once an allowed character turns up, so refused input leaves the selection
        // alone. It comes before the length test, so that a full field can still have its
        // selection replaced.
        eraseSelection(text);
        if (text.size() >= maxChars_) return;
        text.insert(caret_, 1, character);
        moveCaret(caret_ + 1);
    }
}

void TextEditor::retype(std::u32string& text, std::u32string_view typed, std::size_t begin,
                        std::size_t end) {
    if (!editable_) return;
    // Clamping `end` first and `begin` to it afterwards ensures begin <= end <= size for the
    // substrings below.
    end = std::min(end, typed.size());
    begin = std::min(begin, end);
    text.clear();
    moveCaret(0);
    // What stands behind the caret was there before, so a full field must not lose it.
    insert(text, typed.substr(end));
    moveCaret(0);
    insert(text, typed.substr(0, begin));
    // Taken from the caret, not from `begin`, as characters may have been refused. With room for
    // 4, "abcdef" and 2 to 4, "ef" and "ab" fill the field, "cd" finds no room, and the selection
    // is empty at 2.
    const std::size_t anchor = caret_;
    insert(text, typed.substr(begin, end - begin));
    anchor_ = anchor;
}

void TextEditor::pressKey(std::u32string& text, const KeyEvent& key, Clipboard& clipboard) {
    if (key.control) {
        pressShortcut(text, key.keyCode, clipboard);
        return;
    }
    const bool selecting = anchor_ != caret_;
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t after = std::min(caret_ + 1, text.size());
    switch (key.keyCode) {
        // With a selection, left and right only collapse it to that side.
        case keys::left: moveCaret(selecting ? selectionBegin() : before); break;
        case keys::right: moveCaret(selecting ? selectionEnd() : after); break;
        case keys::home: moveCaret(0); break;
        case keys::end: moveCaret(text.size()); break;
        case keys::backspace:
        case keys::forwardDelete:
            // Without a selection, the neighbouring character is selected and then erased; at
            // either end of the text that is nothing. A read-only field is left out, since the new
            // selection would remain.
            if (editable_ && !selecting) anchor_ = key.keyCode == keys::backspace ? before : after;
            eraseSelection(text);
            break;
        default: break;
    }
}

void TextEditor::pressShortcut(std::u32string& text, int keyCode, Clipboard& clipboard) {
    if (keyCode == 'A') {
        anchor_ = 0;
        caret_ = text.size();
    } else if (keyCode == 'V') {
        insert(text, decodeUtf8(clipboard.text()));
    } else if ((keyCode == 'C' || keyCode == 'X') && anchor_ != caret_) {
        clipboard.setText(
            encodeUtf8(text.substr(selectionBegin(), selectionEnd() - selectionBegin())));
        // In a read-only field this erases nothing, so cutting acts as copying.
        if (keyCode == 'X') eraseSelection(text);
    }
}

bool TextEditor::allows(char32_t character) const {
    if (character < ' ' || character == 0x7F) return false;
    for (std::size_t i = 0; i < allowed_.size(); ++i) {
        const char32_t first = allowed_[i];
        // Steps over a range such as "0-9" so that allowed_[i] is its upper end; a single
        // character is a range of itself. A "-" at the very start or end stands for itself.
        if (i + 2 < allowed_.size() && allowed_[i + 1] == '-') i += 2;
        if (character >= first && character <= allowed_[i]) return true;
    }
    return allowed_.empty();
}

void TextEditor::eraseSelection(std::u32string& text) {
    if (!editable_) return;
    text.erase(selectionBegin(), selectionEnd() - selectionBegin());
    // Text before the selection has not moved, so its lower index is still right.
    moveCaret(selectionBegin());
}

}  // namespace orvanta
