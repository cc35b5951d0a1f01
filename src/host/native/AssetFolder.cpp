#include "host/native/AssetFolder.h"

#include <fstream>

#include "runtime/assets/AssetError.h"

namespace orvanta {

AssetFolder::AssetFolder() {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/orvanta/assets";
    folder_ = std::filesystem::is_directory(installed) ? installed : prefix / "assets";
}

std::string AssetFolder::read(const std::string& path) {
    const auto file = folder_ / path;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw AssetError("the asset " + file.string() + " is missing");
    }
    return bytes;
}

}  // namespace orvanta
