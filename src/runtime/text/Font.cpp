/*
 * Loads a font through stb_truetype and turns its glyphs into polygons measured in ems. Font::read
 * checks the file's table directory before the library sees it, then takes the line measures.
 * glyph() converts a shape on first request and keeps it in glyphs_, flattening curves through
 * outlineOf and addCubic.
 */
#include "runtime/text/Font.h"

#include <stb/stb_truetype.h>

#include <cstdint>
#include <span>

namespace orvanta {
namespace {

constexpr int chordsPerCurve = 6;

/// The font reader trusts its input, so see first that every table is there and undamaged.
bool isIntact(std::string_view file) {
    // Reads four bytes, highest first. Bytes past the end count as 0, so a short file or an
    // unpadded last table can be read without leaving the buffer.
    const auto wordAt = [&](std::size_t at) {
        std::uint32_t word = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            word = word << 8U | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0U);
        }
        return word;
    };
    constexpr std::size_t headerSize = 12;
    constexpr std::size_t entrySize = 16;
    // The table count is the upper half of the word at 4: ten tables put the end at 12 + 10 * 16 =
    // 172.
    const std::size_t end = headerSize + (wordAt(4) >> 16U) * entrySize;
    if (end > file.size()) return false;
    for (std::size_t entry = headerSize; entry < end; entry += entrySize) {
        const std::size_t start = wordAt(entry + 8);
        const std::size_t length = wordAt(entry + 12);
        // Testing start first keeps the subtraction from wrapping, where start + length might
        // overflow a 32-bit size.
        if (start > file.size() || length > file.size() - start) return false;
        // This one table's checksum is worked out by a rule of its own.
        if (file.substr(entry, 4) == "head") continue;
        // The sum is meant to wrap at 32 bits, as the stored checksum does.
        std::uint32_t sum = 0;
        for (std::size_t at = start; at < start + length; at += 4) sum += wordAt(at);
        if (sum != wordAt(entry + 4)) return false;
    }
    return true;
}

// Adds six points along the curve, the last exactly at `to`. The start is the polygon's last
// point, so the polygon must not be empty; it is copied because push_back may move the storage.
void addCubic(Polygon& polygon, Vec2 control1, Vec2 control2, Vec2 to) {
    const Vec2 from = polygon.back();
    for (int i = 1; i <= chordsPerCurve; ++i) {
        const double t = 1.0 * i / chordsPerCurve;
        const double s = 1 - t;
        polygon.push_back(from * (s * s * s) + control1 * (3 * s * s * t) +
                          control2 * (3 * s * t * t) + to * (t * t * t));
    }
}

Outline outlineOf(std::span<const stbtt_vertex> vertices, Vec2 scale) {
    const auto point = [scale](double x, double y) { return Vec2{x * scale.x, y * scale.y}; };
    Outline outline;
    for (const stbtt_vertex& vertex : vertices) {
        if (vertex.type == STBTT_vmove || outline.empty()) outline.emplace_back();
        Polygon& polygon = outline.back();
        const Vec2 to = point(vertex.x, vertex.y);
        // The first vertex of a contour only sets its starting point, whatever its type.
        if (vertex.type == STBTT_vline || polygon.empty()) {
            polygon.push_back(to);
        } else if (vertex.type == STBTT_vcubic) {
            addCubic(polygon, point(vertex.cx, vertex.cy), point(vertex.cx1, vertex.cy1), to);
        } else {
            // A quadratic curve is the cubic whose controls lie two thirds of the way from each
            // end to its one control. On one axis, ends 0 and 6 with control 3 give 2 and 4.
            const Vec2 pull = point(vertex.cx, vertex.cy) * (2.0 / 3);
            addCubic(polygon, polygon.back() * (1.0 / 3) + pull, to * (1.0 / 3) + pull, to);
        }
    }
    return outline;
}

}  // namespace

Font::Font(std::string file, double widthFactor)
    : file_(std::move(file)),
      info_(std::make_unique<stbtt_fontinfo>()),
      widthFactor_(widthFactor) {}

// Defined here, where stbtt_fontinfo is a complete type that unique_ptr can delete.
Font::~Font() = default;

std::unique_ptr<Font> Font::read(std::string file, double widthFactor) {
    if (!isIntact(file)) return nullptr;
    std::unique_ptr<Font> font(new Font(std::move(file), widthFactor));
    stbtt_fontinfo* info = font->info_.get();
    // The library keeps this pointer and copies nothing, so file_ has to be in its final place
    // first and stay unchanged while info_ is used.
    if (!stbtt_InitFont(info, reinterpret_cast<const unsigned char*>(font->file_.data()), 0)) {
        return nullptr;
    }
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    font->emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(info, 1);
    font->ascent_ = ascent * font->emsPerUnit_;
    // Descent is normally negative, so subtracting it adds: 800, -200 and a gap of 90 at 1000
    // units per em give 1.09.
    font->lineHeight_ = (ascent - descent + gap) * font->emsPerUnit_;
    return font;
}

const Font::Glyph& Font::glyph(char32_t character) const {
    // The mask leaves 21 bits, so the cast cannot turn negative. Characters that the font lacks
    // share glyph 0.
    const int number = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character & 0x1FFFFFU));
    // References into a std::map survive later insertions, so a returned glyph stays valid as long
    // as the font.
    const auto [entry, isNew] = glyphs_.try_emplace(number);
    if (isNew) {
        // Font units run upward, so y is negated.
        const Vec2 scale{emsPerUnit_ * widthFactor_, -emsPerUnit_};
        int advance = 0;
        stbtt_GetGlyphHMetrics(info_.get(), number, &advance, nullptr);
        stbtt_vertex* vertices = nullptr;
        const auto count =
            static_cast<std::size_t>(stbtt_GetGlyphShape(info_.get(), number, &vertices));
        entry->second = {advance * scale.x, outlineOf({vertices, count}, scale)};
        stbtt_FreeShape(info_.get(), vertices);
    }
    return entry->second;
}

}  // namespace orvanta
