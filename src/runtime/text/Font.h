#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/render/Rasterizer.h"

struct stbtt_fontinfo;

namespace orvanta {

/// An outline font. All measures are in ems, with y downward from the baseline.
class Font {
public:
    struct Glyph {
        double advance = 0;
        Outline outline;
    };

    /// Null when the file is not a whole font.
    static std::unique_ptr<Font> read(std::string file, double widthFactor);
    ~Font();

    [[nodiscard]] double ascent() const { return ascent_; }
    [[nodiscard]] double lineHeight() const { return lineHeight_; }
    [[nodiscard]] const Glyph& glyph(char32_t character) const;

private:
    Font(std::string file, double widthFactor);

    std::string file_;
    std::unique_ptr<stbtt_fontinfo> info_;
    double widthFactor_;
    double emsPerUnit_ = 0;
    double ascent_ = 0;
    double lineHeight_ = 0;
    /// By glyph number, so that no text can make it larger than the font.
    mutable std::map<int, Glyph> glyphs_;
};

}  // namespace orvanta
