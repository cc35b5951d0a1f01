#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "com/lib/GWidget.h"

namespace orvanta {

// The game's handwriting: how its texts are put onto the paper of the screens and notes.

inline constexpr const char* guiFont = "GUIFont";
inline constexpr std::uint32_t guiFontColor = 0x555555;
/// The font is drawn this much taller than it is wide.
inline constexpr double textStretch = 1.4;
/// The width of an overlay's post-it.
inline constexpr int postitWidth = 460;

[[nodiscard]] WidgetOptions guiLine(int size, TextAlign align = TextAlign::left);
/// The same on several lines, with word wrap.
[[nodiscard]] WidgetOptions guiParagraph(int size, TextAlign align = TextAlign::left);

/// Adds a printed text to `place`, stretched, and answers it.
Container& addStretched(Container& place, const std::shared_ptr<Container>& printed);
/// Prints a text that never changes. A width of 0 is left to the text.
Container& printStretched(Container& place, FontLibrary& fonts, std::string_view text,
                          const WidgetOptions& options, int width = 0);
/// One line, centred across an overlay's post-it.
void printCentred(Container& place, FontLibrary& fonts, std::string_view text, int size);

struct TableRow {
    std::string label;
    std::string value;
    int size = 12;
    /// More room above it than the rows' usual pitch.
    double spaceAbove = 0;
};

/// Right-aligned labels in a column of that width, and their values across the rest of the post-it.
void printTable(Container& place, FontLibrary& fonts, std::span<const TableRow> rows,
                int labelWidth);

}  // namespace orvanta
