#pragma once

#include <span>
#include <vector>

#include "gamecore/map/MapLayers.h"
#include "trackmodel/Common.h"

namespace orvanta {

/// The track and the scenery of the loaded level: their pictures, and the network of the track.
class LevelBlocks {
public:
    LevelBlocks(MapLayers& layers, PictureLibrary& pictures, Common& com)
        : layers_(layers), pictures_(pictures), com_(com) {}

    /// A block without a prototype is skipped with a line in the log.
    void buildTrack(std::span<const LevelBlock> blocks);
    void removeLevelBlocks();

    /// Where the level wants its herds.
    [[nodiscard]] const std::vector<Vec2>& cowMarkers() const { return cowMarkers_; }

private:
    void addBlock(const LevelBlock& block);
    void addObject(const ObjProto& proto, const LevelBlock& block);
    void addObjectMarker(const ObjProto& proto, Vec2 position);
    void addLevelBlockLayer(Container& layer, std::string_view clip, const LevelBlock& block);

    MapLayers& layers_;
    PictureLibrary& pictures_;
    Common& com_;
    std::vector<Vec2> cowMarkers_;
};

}  // namespace orvanta
