#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/RasterCache.h"
#include "runtime/text/TextFormat.h"

namespace orvanta {

class Clipboard;
class FontLibrary;
class TextEditor;
class TextLayout;
struct StyledText;

/// Everything about a text field but its text.
struct TextFieldOptions {
    /// The box, from the field's origin. The text keeps 2 units away from its edges.
    Vec2 size{100, 100};
    /// Fits the box to the text, keeping this edge (or the middle) where it is. A field with word
    /// wrap keeps its width.
    std::optional<TextAlign> autoSize;
    TextFormat format;
    StyleSheet styleSheet;
    bool multiLine = false;
    bool wordWrap = false;
    /// In HTML text, runs of white space count as one space.
    bool condenseWhite = false;
    bool editable = false;
    /// The text can be selected with the pointer and copied.
    bool selectable = false;
    /// The most characters that can be typed in; 0 sets no limit.
    int maxChars = 0;
    /// The characters that can be typed in, singly or as ranges ("A-Z0-9."); empty allows all.
    std::string allowedChars;
};

/// What an input method sees of a field. The selection counts characters; an empty one is the
/// caret.
struct TextDraft {
    std::string text;
    std::size_t selectionBegin = 0;
    std::size_t selectionEnd = 0;

    friend bool operator==(const TextDraft& a, const TextDraft& b) = default;
};

/// Text on the display, plain or HTML (br, p, b, font, span and entities). Texts are UTF-8.
class TextField final : public DisplayObject {
public:
    TextField(FontLibrary& fonts, TextFieldOptions options);
    ~TextField() override;

    [[nodiscard]] const TextFieldOptions& options() const { return options_; }

    /// The text without tags; a line break reads as "\n".
    [[nodiscard]] std::string text() const;
    /// Setting the same text again costs only the comparison.
    void setText(std::string_view text) { assign(text, false); }
    void setHtmlText(std::string_view html) { assign(html, true); }
    /// The size of the laid-out text, without margins.
    [[nodiscard]] Vec2 textSize() const;

    [[nodiscard]] TextDraft draft() const;
    /// For an on-screen keyboard, which rewrites whole words: takes the text as if it were typed
    /// over the old one, so that the field's limits hold.
    void retype(const TextDraft& draft);

    // The stage calls these on the field that has the keyboard focus.
    void setFocused(bool focused);
    void type(std::string_view text);
    void pressKey(const KeyEvent& key, Clipboard& clipboard);
    void placeCaret(Vec2 point, bool extendSelection);
    void advance(double seconds);

protected:
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paintContent(const Painter& painter) override;

private:
    struct Source {
        std::string text;
        bool html = false;
    };

    void assign(std::string_view text, bool html);
    void edit(const std::function<void(std::u32string&)>& change);
    void textChanged();
    void caretMoved();
    [[nodiscard]] TextFormat baseFormat() const;
    [[nodiscard]] const TextLayout& layout() const;
    /// How far an editable line has slid to the left to keep its caret in view.
    [[nodiscard]] double scroll() const;

    FontLibrary& fonts_;
    TextFieldOptions options_;
    std::optional<Source> source_;
    std::unique_ptr<StyledText> content_;
    std::unique_ptr<TextEditor> editor_;
    mutable std::unique_ptr<TextLayout> layout_;
    RasterCache raster_;
    double blinkTime_ = 0;
    bool focused_ = false;
    bool caretLit_ = true;
};

}  // namespace orvanta
