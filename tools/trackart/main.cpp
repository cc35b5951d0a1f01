// Writes the picture of every track block into a folder, as SVG.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "trackart/TrackDrawing.h"
#include "trackmodel/BlockData.h"

namespace {

/// Leaves an unchanged file alone, so that it is not baked again.
bool update(const std::filesystem::path& file, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream(file).rdbuf();
    if (old.str() == text) return true;
    std::ofstream out(file);
    return static_cast<bool>(out << text << std::flush);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* usage = "usage: orvanta-trackart FOLDER\n";
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ignored;  // Shows when the first file cannot be written.
    std::filesystem::create_directories(folder, ignored);

    const orvanta::BlockData blocks;
    for (const orvanta::BlockProto& proto : blocks.blockList()) {
        const std::filesystem::path file = folder / (proto.clip + ".svg");
        if (!update(file, orvanta::drawTrack(proto))) {
            std::cerr << "orvanta-trackart: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
