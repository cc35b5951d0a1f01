/*
 * Picks the asset folder once, at construction, and reads whole files from it. A missing folder is
 * no error until the first read, which then names both places that were tried.
 */
#include "host/native/AssetFolder.h"

#include <algorithm>
#include <fstream>

#include "runtime/assets/AssetError.h"

namespace orvanta {

AssetFolder::AssetFolder()
    : AssetFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path()) {}

// For a program in /opt/game/bin these are /opt/game/share/orvanta/assets and /opt/game/assets.
AssetFolder::AssetFolder(const std::filesystem::path& programFolder)
    : places_{programFolder.parent_path() / "share/orvanta/assets",
              programFolder.parent_path() / "assets"} {
    const auto found = std::find_if(places_.begin(), places_.end(), [](const auto& place) {
        return std::filesystem::is_directory(place);
    });
    if (found != places_.end()) folder_ = *found;
}

std::string AssetFolder::read(const std::string& path) {
    if (folder_.empty()) {
        throw AssetError("the asset " + path + " is missing: neither " + places_[0].string() +
                         " nor " + places_[1].string() + " is a folder");
    }
    const auto file = folder_ / path;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Without a size the buffer stays empty, and the check below reports the file.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that ends before the size it had a moment ago also counts as missing.
    if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw AssetError("the asset " + file.string() + " is missing");
    }
    return bytes;
}

}  // namespace orvanta
