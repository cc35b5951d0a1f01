/*
 * Ties a text field's content, editor, layout and painting together. Text comes in whole through
 * assign(), or through edit(), which lets the editor work on a copy. A changed text goes through
 * textChanged(), which drops the layout so that layout() rebuilds it when next asked. In an
 * editable field scroll() shifts the content left to keep the caret in view, and painting and
 * placeCaret() must both use that shift.
 */
#include "runtime/text/TextField.h"

#include <cmath>

#include "runtime/render/Painter.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

namespace orvanta {
namespace {

constexpr double blinkSeconds = 1;
constexpr double caretWidth = 1.5;
constexpr Colour selectionColour{0x4C9AD4, 0.45};

}  // namespace

TextField::TextField(FontLibrary& fonts, TextFieldOptions options)
    : fonts_(fonts),
      options_(std::move(options)),
      content_(std::make_unique<StyledText>(U"", baseFormat())),
      editor_(std::make_unique<TextEditor>(options_)) {}

TextField::~TextField() = default;

std::string TextField::text() const {
    return encodeUtf8(content_->text);
}

Vec2 TextField::textSize() const {
    return layout().textSize();
}

TextDraft TextField::draft() const {
    return {text(), editor_->selectionBegin(), editor_->selectionEnd()};
}

void TextField::retype(const TextDraft& draft) {
    edit([&](std::u32string& edited) {
        editor_->retype(edited, decodeUtf8(draft.text), draft.selectionBegin, draft.selectionEnd);
    });
}

void TextField::setFocused(bool focused) {
    focused_ = focused;
    caretMoved();
}

void TextField::type(std::string_view text) {
    edit([&](std::u32string& edited) { editor_->insert(edited, decodeUtf8(text)); });
}

void TextField::pressKey(const KeyEvent& key, Clipboard& clipboard) {
    edit([&](std::u32string& edited) { editor_->pressKey(edited, key, clipboard); });
}

void TextField::placeCaret(Vec2 point, bool extendSelection) {
    // The content is drawn shifted left by scroll(), so the shift is added back to find the
    // character under the point.
    editor_->moveCaret(layout().indexAt(point + Vec2{scroll(), 0}), extendSelection);
    caretMoved();
}

void TextField::advance(double seconds) {
    if (!options_.editable) return;
    blinkTime_ = std::fmod(blinkTime_ + seconds, blinkSeconds);
    // Lit for the first half of each period: a time of 0.25 shows the caret, 0.75 hides it.
    change(caretLit_, blinkTime_ < blinkSeconds / 2);
}

std::optional<Rect> TextField::contentBounds(const Matrix& transform) const {
    return transform.boxOf(layout().box());
}

void TextField::paintContent(const Painter& painter) {
    const Matrix slide = Matrix::moving({-scroll(), 0});
    const Rect& box = layout().box();
    if (focused_) {
        for (const Rect& line :
             layout().boxesOf(editor_->selectionBegin(), editor_->selectionEnd())) {
            const Rect slid = slide.boxOf(line);
            // A slid line can reach past the box on either side, so its highlight is cut to the
            // box. It is painted first and lies beneath the text.
            painter.fill(Rect::between({std::max(slid.x, box.x), slid.y},
                                       {std::min(slid.right(), box.right()), slid.bottom()}),
                         selectionColour);
        }
    }
    if (!content_->text.empty()) {
        raster_.paint(painter, box, [&](Bitmap& bitmap, const Matrix& toPixels) {
            layout().draw(bitmap, toPixels * slide);
        });
    }
    if (focused_ && options_.editable && caretLit_) {
        Rect caret = slide.boxOf(layout().caretAt(editor_->caret()));
        caret.width = caretWidth;
        painter.fill(caret, {baseFormat().color.value_or(0)});
    }
}

void TextField::assign(std::string_view text, bool html) {
    // Assigning the same source again keeps the caret and the layout as they are.
    if (source_ && source_->html == html && source_->text == text) return;
    source_ = Source{std::string(text), html};
    *content_ = html ? parseHtml(text, baseFormat(), options_.styleSheet, options_.condenseWhite)
                     : StyledText(decodeUtf8(text), baseFormat());
    // The old caret may lie beyond the end of the new text.
    editor_->moveCaret(content_->text.size());
    textChanged();
}

void TextField::edit(const std::function<void(std::u32string&)>& change) {
    std::u32string text = content_->text;
    change(text);
    if (text != content_->text) {
        // The content no longer matches what was assigned, so assigning that same text again must
        // take effect.
        source_.reset();
        *content_ = StyledText(std::move(text), baseFormat());
        textChanged();
    }
    // Runs even when the text is the same, as a key may have moved only the caret or the
    // selection.
    caretMoved();
}

void TextField::textChanged() {
    layout_.reset();
    raster_.invalidate();
    invalidate();
}

void TextField::caretMoved() {
    // Restarts the blink, so that the caret is visible right after it moves.
    blinkTime_ = 0;
    caretLit_ = true;
    // The line may have slid.
    if (options_.editable) raster_.invalidate();
    invalidate();
}

TextFormat TextField::baseFormat() const {
    // The sheet's "body" rule is laid over the field's own format.
    const auto body = options_.styleSheet.find("body");
    return body == options_.styleSheet.end() ? options_.format
                                             : options_.format.overlaid(body->second);
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(*content_, options_, fonts_);
    return *layout_;
}

double TextField::scroll() const {
    if (!options_.editable) return 0;
    // Leaves two caret widths, 3 units, to the right of the caret. With the box ending at 100, a
    // caret at 120 gives 23, and one at 50 gives a negative value that becomes 0.
    return std::max(0.0,
                    layout().caretAt(editor_->caret()).x + 2 * caretWidth - layout().box().right());
}

}  // namespace orvanta
