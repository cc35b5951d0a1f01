#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/events/StageEvents.h"

namespace orvanta {

class Clipboard;
struct TextFieldOptions;

/// The caret and the selection of a text field, and what typing does to its text.
class TextEditor {
public:
    explicit TextEditor(const TextFieldOptions& options);

    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    void moveCaret(std::size_t index, bool extendSelection = false);

    /// Replaces the selection by as many of the allowed characters as fit.
    void insert(std::u32string& text, std::u32string_view typed);
    /// Replaces the whole text, and selects what is left of `begin` to `end` of `typed`.
    void retype(std::u32string& text, std::u32string_view typed, std::size_t begin,
                std::size_t end);
    void pressKey(std::u32string& text, const KeyEvent& key, Clipboard& clipboard);

private:
    [[nodiscard]] bool allows(char32_t character) const;
    void pressShortcut(std::u32string& text, int keyCode, Clipboard& clipboard);
    void eraseSelection(std::u32string& text);

    std::u32string allowed_;
    std::size_t maxChars_;
    bool editable_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace orvanta
