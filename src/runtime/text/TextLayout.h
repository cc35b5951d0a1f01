#pragma once

#include <vector>

#include "runtime/text/Font.h"
#include "runtime/text/StyledText.h"

namespace orvanta {

class FontLibrary;
struct TextFieldOptions;

/// Where a field's characters stand, in the field's own coordinates.
class TextLayout {
public:
    TextLayout(const StyledText& content, const TextFieldOptions& options, FontLibrary& fonts);

    /// The field's box, after automatic sizing.
    [[nodiscard]] const Rect& box() const { return box_; }
    [[nodiscard]] Vec2 textSize() const { return textSize_; }

    /// The place between characters that is nearest to the point.
    [[nodiscard]] std::size_t indexAt(Vec2 point) const;
    /// A box of no width, as high as the line, before that character.
    [[nodiscard]] Rect caretAt(std::size_t index) const;
    /// One box for each line that the characters from `begin` up to `end` touch.
    [[nodiscard]] std::vector<Rect> boxesOf(std::size_t begin, std::size_t end) const;

    void draw(Bitmap& bitmap, const Matrix& toPixels) const;

private:
    struct Style {
        const Font* font = nullptr;
        double size = 0;
        TextFormat format;
    };

    struct Letter {
        char32_t character = 0;
        std::size_t style = 0;
        double advance = 0;
    };

    struct Line {
        /// `end` leaves out the line break, or the space at which the line was wrapped.
        std::size_t begin = 0;
        std::size_t end = 0;
        Rect box;
        double ascent = 0;
    };

    void measureLetters(const StyledText& content, FontLibrary& fonts);
    void breakLines(const TextFieldOptions& options);
    void addLine(std::size_t begin, std::size_t end);
    void fitBox(const TextFieldOptions& options);
    void alignLines();

    [[nodiscard]] const Style& styleAt(std::size_t index) const;
    /// The room that margins and the gutter take from a line that begins at that character.
    [[nodiscard]] double insetsAt(std::size_t index) const;
    [[nodiscard]] double widthOf(std::size_t begin, std::size_t end) const;

    std::vector<Style> styles_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Rect box_;
    Vec2 textSize_;
};

}  // namespace orvanta
