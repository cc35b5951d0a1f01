#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

/// The table of prototypes that a placed item's name belongs to.
enum class BlockType : std::uint8_t { track, object };

constexpr std::string_view toText(BlockType type) {
    return type == BlockType::track ? "track" : "object";
}

/// A placed track block or scenery item. Its shape is mirrored, then turned, then moved.
struct LevelBlock {
    std::string name;
    BlockType type = BlockType::track;
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< Degrees, clockwise.
    int sx = 1;           ///< -1 mirrors left and right.
    int sy = 1;           ///< -1 mirrors top and bottom.
};

}  // namespace orvanta
