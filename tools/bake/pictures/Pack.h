#pragma once

#include <filesystem>
#include <vector>

namespace orvanta::bake {

/// The folder that a pack is baked into. Errors are thrown, and name the drawing at fault.
struct Pack {
    std::filesystem::path folder;

    /// Writes a drawing's images into the pack and its tree to `description`. Beside that goes a
    /// depfile, `<description>.d`, which tells the build what was read.
    void bakePicture(const std::filesystem::path& drawingFile,
                     const std::filesystem::path& styleFile,
                     const std::filesystem::path& description,
                     const std::filesystem::path& cacheFolder) const;

    /// Joins descriptions, each named after its asset, into pictures.json. Checks that every
    /// instance can be made, and removes the images that nothing uses any more.
    void writeIndex(const std::vector<std::filesystem::path>& descriptions) const;
};

}  // namespace orvanta::bake
