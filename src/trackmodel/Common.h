#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "catalogue/LevelData.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/ObjData.h"
#include "trackmodel/TrackMarkers.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

class Container;

/// A track prototype, a scenery prototype, or none. The pointers are never null.
using Proto = std::variant<std::monostate, const BlockProto*, const ObjProto*>;

/// The root of the track model: the tables, the loaded level's network and the settings of a run.
class Common {
public:
    /// The map stands at minus this offset in the game area.
    static constexpr double backgroundXOffset = -8;
    static constexpr double backgroundYOffset = -14;
    static constexpr Vec2 backgroundOffset{backgroundXOffset, backgroundYOffset};
    static constexpr double trackWidth = 7;

    /// Without pictures, which leaves the scenery unmeasured.
    explicit Common(Log* log = nullptr) : network(log) {}
    Common(PictureLibrary& pictures, Log* log) : objData(pictures), network(log) {}

    /// An unknown scenery name gives `obj_missing`, an unknown track name none.
    [[nodiscard]] Proto getProtoByName(BlockType type, std::string_view name) const;

    /// The arrow along the first stretch of the route from a switch point into a neighbour.
    [[nodiscard]] std::shared_ptr<Container> drawSwitchArrow(int switchPoint, int branch) const;

    [[nodiscard]] bool isRunningLevel() const { return runningLevel; }
    [[nodiscard]] SpeedLimits speedLimits() const { return {trainSpeed, trainHalfSpeed}; }

    const BlockData blockData;
    const ObjData objData;
    LevelData levelData;
    TrackNetwork network;

    double trainSpeed = 35;
    double trainHalfSpeed = 15;
    bool runningLevel = false;
};

}  // namespace orvanta
