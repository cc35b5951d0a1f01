/*
 * Prints the game's texts with one look. The option builders set font, colour and spacing, and the
 * printing functions all end in `addStretched`, so the vertical stretch is applied in a single
 * place.
 */
#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

constexpr double rowPitch = 11;
constexpr double columnGap = 15;

}  // namespace

WidgetOptions guiLine(int size, TextAlign align) {
    return {.font = guiFont,
            .color = guiFontColor,
            .size = size,
            .align = align,
            .margin = {0},
            .letterSpacing = 1};
}

WidgetOptions guiParagraph(int size, TextAlign align) {
    WidgetOptions options = guiLine(size, align);
    options.multiLine = true;
    return options;
}

// Scales the container and not the font size, so heights inside it grow too: 10 becomes 14, while
// widths stay.
Container& addStretched(Container& place, const std::shared_ptr<Container>& printed) {
    printed->setScale({1, textStretch});
    return place.addChild(printed);
}

Container& printStretched(Container& place, FontLibrary& fonts, std::string_view text,
                          const WidgetOptions& options, int width) {
    return addStretched(place, GWidget::echo(fonts, text, options, width));
}

void printCentred(Container& place, FontLibrary& fonts, std::string_view text, int size) {
    printStretched(place, fonts, text, guiLine(size, TextAlign::center), postitWidth);
}

void printTable(Container& place, FontLibrary& fonts, std::span<const TableRow> rows,
                int labelWidth) {
    // Counted in unstretched units and multiplied only on placing. With no extra space the second
    // row is at 11 * 1.4 = 15.4; with a `spaceAbove` of 5 it is at 22.4.
    double y = 0;
    for (const TableRow& row : rows) {
        y += row.spaceAbove;
        printStretched(place, fonts, row.label, guiLine(row.size, TextAlign::right), labelWidth)
            .setY(y * textStretch);
        printStretched(place, fonts, row.value, guiLine(row.size), postitWidth - labelWidth)
            .setPosition({labelWidth + columnGap, y * textStretch});
        y += rowPitch;
    }
}

}  // namespace orvanta
