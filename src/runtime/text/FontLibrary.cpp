/*
 * Finds a face by name and loads its font on first use, keeping it at the same index in fonts_ as
 * in faces_.
 */
#include "runtime/text/FontLibrary.h"

#include "runtime/assets/AssetError.h"
#include "runtime/platform/AssetSource.h"
#include "runtime/text/Font.h"

namespace orvanta {

FontLibrary::FontLibrary(AssetSource& source, std::vector<FontFace> faces)
    : source_(source), faces_(std::move(faces)), fonts_(faces_.size()) {}

FontLibrary::~FontLibrary() = default;

const Font& FontLibrary::find(std::string_view name) {
    if (faces_.empty()) throw AssetError("the app has no font");
    // Searches from the back and stops at 0 without comparing, which makes the first face the
    // fallback. Of two faces with one name, the later wins.
    std::size_t index = faces_.size() - 1;
    while (index > 0 && faces_[index].name != name) --index;

    if (!fonts_[index]) {
        const std::string path = "fonts/" + faces_[index].name + ".otf";
        fonts_[index] = Font::read(source_.read(path), faces_[index].widthFactor);
        if (!fonts_[index]) throw AssetError("the asset " + path + " is damaged");
    }
    return *fonts_[index];
}

}  // namespace orvanta
