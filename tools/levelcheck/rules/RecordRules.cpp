/*
 * Checks each placement and marker of a layout by its own values, without a network. checkRecord
 * goes through the blocks, looking up the name and then testing position, rotation and scale, and
 * after them through the markers. A finding is appended to the caller's list and the walk goes on.
 */
#include "levelcheck/rules/RecordRules.h"

#include <cmath>

#include "catalogue/layout/Piece.h"
#include "trackmodel/ObjData.h"

namespace orvanta::levelcheck {
namespace {

// An exact test without tolerance. Negative values work too: fmod(-90, 90) is -0, which equals 0.
bool isMultiple(double value, double unit) {
    return std::fmod(value, unit) == 0;
}

bool isOnGrid(Vec2 position) {
    return isMultiple(position.x, levels::gridUnit) && isMultiple(position.y, levels::gridUnit);
}

void checkPlacement(const LevelBlock& block, Breaches& breaches) {
    const Vec2 position{block.x, block.y};
    const auto breach = [&](const char* problem) {
        breaches.push_back({Rule::trackPlacement, position, block.name + problem});
    };
    const bool track = block.type == BlockType::track;
    if (track && !isOnGrid(position)) breach(" is off the grid");
    // Track at 135 degrees leaves 45 and is refused, while scenery needs only whole degrees.
    if (!isMultiple(block.rotation, track ? 90 : 1)) breach(" has a rotation that it may not have");
    if (std::abs(block.sx) != 1 || std::abs(block.sy) != 1) breach(" is scaled");
}

void checkSpeedSquare(const LevelMarker& marker, SpeedSetting setting, Breaches& breaches) {
    const int allowed = static_cast<int>(marker.normSpd) + static_cast<int>(marker.halfSpd) +
                        static_cast<int>(marker.zeroSpd);
    // Each flag adds 0 or 1, so a square that allows nothing but its own setting gives 1 and is
    // refused.
    if (!marker.allows(setting) || allowed < 2) {
        breaches.push_back({Rule::speedSquares, marker.position(),
                            "the square must allow its own setting and at least one more"});
    }
}

}  // namespace

void checkRecord(const LevelLayout& layout, const BlockData& prototypes, Breaches& breaches) {
    const ObjData scenery;
    for (const LevelBlock& block : layout.blocks) {
        // The name is looked up only among the prototypes of the block's own type.
        const bool known = block.type == BlockType::track ? prototypes.find(block.name) != nullptr
                                                          : scenery.find(block.name) != nullptr;
        if (!known) {
            breaches.push_back(
                {Rule::names,
                 {block.x, block.y},
                 block.name + " is no " + std::string(toText(block.type)) + " name"});
        }
        checkPlacement(block, breaches);
    }
    for (const LevelMarker& marker : layout.markers) {
        if (!isOnGrid(marker.position())) {
            breaches.push_back(
                {Rule::markerPlacement, marker.position(), "the marker is off the grid"});
        }
        if (marker.spd) checkSpeedSquare(marker, *marker.spd, breaches);
    }
}

}  // namespace orvanta::levelcheck
