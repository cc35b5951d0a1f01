#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/pictures/Node.h"

namespace orvanta::bake {

struct Image {
    std::string extension;  ///< "png" or "jpg".
    Box box;                ///< Where the whole file goes, in units.
    std::string bytes;
};

/// Turns pieces into image files, and keeps them so that none is drawn twice.
class ImageMaker final {
public:
    /// Several bakes may use one cache folder at the same time. An empty path turns it off.
    explicit ImageMaker(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

    /// Gives nothing for a piece that leaves no ink.
    std::optional<Image> make(const Piece& piece) const;

private:
    std::filesystem::path cacheFolder_;
};

}  // namespace orvanta::bake
