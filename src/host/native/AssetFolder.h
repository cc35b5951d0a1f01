#pragma once

#include <array>
#include <filesystem>

#include "runtime/platform/AssetSource.h"

namespace orvanta {

/// The baked files on disk.
class AssetFolder final : public AssetSource {
public:
    /// Finds the folder from where the program lies, in a build tree or an installation.
    AssetFolder();
    /// For a program in that folder.
    explicit AssetFolder(const std::filesystem::path& programFolder);

    std::string read(const std::string& path) override;

private:
    /// An installation's first, then a build tree's.
    std::array<std::filesystem::path, 2> places_;
    /// The first of them that is there, or none.
    std::filesystem::path folder_;
};

}  // namespace orvanta
