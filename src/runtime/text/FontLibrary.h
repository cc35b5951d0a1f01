#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class AssetSource;
class Font;

struct FontFace {
    std::string name;
    /// Draws the glyphs this much wider than they were designed.
    double widthFactor = 1;
};

/// The embedded fonts, each loaded on first use.
class FontLibrary {
public:
    /// The first face is the default.
    FontLibrary(AssetSource& source, std::vector<FontFace> faces);
    ~FontLibrary();

    /// An unknown name gives the default font.
    const Font& find(std::string_view name);

private:
    AssetSource& source_;
    std::vector<FontFace> faces_;
    std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace orvanta
