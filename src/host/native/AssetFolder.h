#pragma once

#include <filesystem>

#include "runtime/platform/AssetSource.h"

namespace orvanta {

/// The baked files on disk.
class AssetFolder final : public AssetSource {
public:
    /// Finds the folder from where the program lies, in a build tree or an installation.
    AssetFolder();

    std::string read(const std::string& path) override;

private:
    std::filesystem::path folder_;
};

}  // namespace orvanta
