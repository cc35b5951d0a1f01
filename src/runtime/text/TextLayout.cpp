/*
 * Turns styled text into placed lines, then answers where characters, carets and selections stand
 * and draws the glyphs. The constructor runs four passes in a fixed order: letters are measured,
 * broken into lines, the box is fitted to the lines, and the lines are aligned in that box.
 * Letters keep the indices of the source text, which all later queries use. The content needs at
 * least one run even when its text is empty, because the last style stands in for positions past
 * the end.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>

#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextField.h"

namespace orvanta {
namespace {

constexpr double gutter = 2;
constexpr double defaultSize = 12;
constexpr double largestSize = 127;
/// Bold is the glyph drawn twice, this many ems apart.
constexpr double boldSmear = 0.04;

/// The share of the spare room that goes to the left.
double leadingShare(TextAlign align) {
    switch (align) {
        case TextAlign::center: return 0.5;
        case TextAlign::right: return 1;
        case TextAlign::left: break;
    }
    return 0;
}

bool isLineBreak(char32_t character) {
    return character == '\n' || character == '\r';
}

}  // namespace

TextLayout::TextLayout(const StyledText& content, const TextFieldOptions& options,
                       FontLibrary& fonts) {
    measureLetters(content, fonts);
    breakLines(options);
    fitBox(options);
    alignLines();
}

void TextLayout::measureLetters(const StyledText& content, FontLibrary& fonts) {
    for (const auto& run : content.runs) {
        // The size is kept between 1 and 127, so 0 becomes 1 and 200 becomes 127. The font is held
        // by pointer and must outlive the layout.
        styles_.push_back({&fonts.find(run.format.font.value_or("")),
                           std::clamp(run.format.size.value_or(defaultSize), 1.0, largestSize),
                           run.format});
    }
    std::size_t run = 0;
    for (std::size_t i = 0; i < content.text.size(); ++i) {
        while (run + 1 < content.runs.size() && content.runs[run + 1].start <= i) ++run;
        const Style& style = styles_[run];
        char32_t character = content.text[i];
        if (character < ' ' && !isLineBreak(character)) character = ' ';
        // A line break is measured as a space, since a field that isn't multi-line keeps it within
        // its line. A bold glyph of 0.5 ems at size 20 with spacing 1 advances (0.5 + 0.04) * 20 +
        // 1 = 11.8.
        const double ems = style.font->glyph(isLineBreak(character) ? ' ' : character).advance +
                           (style.format.bold.value_or(false) ? boldSmear : 0);
        letters_.push_back(
            {character, run, ems * style.size + style.format.letterSpacing.value_or(0)});
    }
}

void TextLayout::breakLines(const TextFieldOptions& options) {
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    double width = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (options.multiLine && isLineBreak(letter.character)) {
            addLine(begin, i);
            begin = i + 1;
            width = 0;
            continue;
        }
        width += letter.advance;
        // A space never starts a wrap itself, so it may hang over the edge.
        if (letter.character == ' ') {
            wordStart = i + 1;
        } else if (options.wordWrap && i > begin && width > options.size.x - insetsAt(begin)) {
            // A word that has the line to itself is cut where it runs over.
            const bool atSpace = wordStart > begin;
            addLine(begin, atSpace ? wordStart - 1 : i);
            begin = atSpace ? wordStart : i;
            width = widthOf(begin, i + 1);
        }
    }
    // This line is added even when it is empty, so lines_ always has a last line for the caret and
    // for the searches below.
    addLine(begin, letters_.size());
}

void TextLayout::addLine(std::size_t begin, std::size_t end) {
    Line line{begin, end, {0, gutter + textSize_.y, widthOf(begin, end), 0}};
    // An empty line still looks at one style, which gives it a height.
    for (std::size_t i = begin; i < std::max(end, begin + 1); ++i) {
        const Style& style = styleAt(i);
        line.ascent = std::max(line.ascent, style.font->ascent() * style.size);
        line.box.height = std::max(line.box.height, style.font->lineHeight() * style.size);
    }
    // The height so far sets the top of the next line, so lines must be added from top to bottom.
    textSize_ = {std::max(textSize_.x, line.box.width), textSize_.y + line.box.height};
    lines_.push_back(line);
}

void TextLayout::fitBox(const TextFieldOptions& options) {
    box_ = Rect::between({}, options.size);
    if (!options.autoSize) return;
    box_.height = textSize_.y + 2 * gutter;
    if (options.wordWrap) return;
    box_.width = textSize_.x + insetsAt(0);
    // With a size of 100 and a fitted width of 40, centring puts the box at 30 and right alignment
    // at 60. Text wider than the size gives a negative x, so the box grows to the left.
    box_.x = (options.size.x - box_.width) * leadingShare(*options.autoSize);
}

void TextLayout::alignLines() {
    for (Line& line : lines_) {
        const TextFormat& format = styleAt(line.begin).format;
        // A line wider than its room has no spare and starts at the left margin.
        const double spare = std::max(0.0, box_.width - insetsAt(line.begin) - line.box.width);
        line.box.x = box_.x + gutter + format.leftMargin.value_or(0) +
                     spare * leadingShare(format.align.value_or(TextAlign::left));
    }
}

const TextLayout::Style& TextLayout::styleAt(std::size_t index) const {
    return index < letters_.size() ? styles_[letters_[index].style] : styles_.back();
}

double TextLayout::insetsAt(std::size_t index) const {
    const TextFormat& format = styleAt(index).format;
    return 2 * gutter + format.leftMargin.value_or(0) + format.rightMargin.value_or(0);
}

double TextLayout::widthOf(std::size_t begin, std::size_t end) const {
    double width = 0;
    for (std::size_t i = begin; i < end; ++i) width += letters_[i].advance;
    return width;
}

std::size_t TextLayout::indexAt(Vec2 point) const {
    // The search stops short of the last line, which thus takes points below the text.
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1,
                                     [&](const Line& l) { return point.y < l.box.bottom(); });
    double x = line.box.x;
    std::size_t index = line.begin;
    // Passing a letter's middle moves on to the next place: with a letter 10 wide at x = 2, a
    // point at 6 gives the place before it, and 8 the place after.
    while (index < line.end && x + letters_[index].advance / 2 < point.x) {
        x += letters_[index++].advance;
    }
    return index;
}

Rect TextLayout::caretAt(std::size_t index) const {
    // Where a long word was cut, one index ends a line and begins the next; the caret shows at the
    // end of the earlier one.
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1,
                                     [&](const Line& l) { return index <= l.end; });
    return {line.box.x + widthOf(line.begin, std::min(index, line.end)), line.box.y, 0,
            line.box.height};
}

std::vector<Rect> TextLayout::boxesOf(std::size_t begin, std::size_t end) const {
    std::vector<Rect> boxes;
    for (const Line& line : lines_) {
        const std::size_t first = std::max(begin, line.begin);
        const std::size_t last = std::min(end, line.end);
        // Lines outside the range are skipped, as are empty ones, so a selected line break alone
        // gives no box.
        if (first >= last) continue;
        boxes.push_back({line.box.x + widthOf(line.begin, first), line.box.y, widthOf(first, last),
                         line.box.height});
    }
    return boxes;
}

void TextLayout::draw(Bitmap& bitmap, const Matrix& toPixels) const {
    for (const Line& line : lines_) {
        Vec2 pen{line.box.x, line.box.y + line.ascent};
        for (std::size_t i = line.begin; i < line.end; pen.x += letters_[i++].advance) {
            if (isLineBreak(letters_[i].character)) continue;
            const Style& style = styleAt(i);
            const Outline& outline = style.font->glyph(letters_[i].character).outline;
            const Matrix place = toPixels * Matrix::placing(pen, 0, {style.size, style.size});
            const Colour colour{style.format.color.value_or(0)};
            fillOutline(bitmap, outline, place, colour);
            if (style.format.bold.value_or(false)) {
                // The shift is made before scaling, so it grows with the size and matches the
                // extra advance that was measured for bold.
                fillOutline(bitmap, outline, place * Matrix::moving({boldSmear, 0}), colour);
            }
        }
    }
}

}  // namespace orvanta
