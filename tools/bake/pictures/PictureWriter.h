#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "bake/pictures/ImageMaker.h"
#include "bake/pictures/Node.h"

namespace orvanta::bake {

/// Writes the images of one picture into its pack, and describes its tree for the runtime.
class PictureWriter final {
public:
    PictureWriter(std::string asset, std::filesystem::path packFolder, const ImageMaker& images);

    /// The node's description, without the keys that are at their default; null for an image
    /// without ink.
    nlohmann::json write(const Node& node);

private:
    nlohmann::json writeImage(const Piece& piece);
    nlohmann::json writeClip(const Node& clip);

    std::string asset_;
    std::filesystem::path packFolder_;
    const ImageMaker& images_;
    std::map<std::string, std::string> filesByContent_;
};

}  // namespace orvanta::bake
