/*
 * Sorts the blocks of a level by their prototype. Track gets a picture and a place in the network,
 * scenery gets a picture in the still or the animated layer, and cow markers leave just a position
 * for the herds. buildTrack adds to whatever is there, so removeLevelBlocks has to run before
 * another level is built.
 */
#include "gamecore/map/LevelBlocks.h"

#include "gamecore/GameArea.h"

namespace orvanta {

namespace {

/// However many pieces the layer holds, they then cost one picture a frame.
void optimizeLayer(Container& layer) {
    layer.flatten(gameArea);
}

}  // namespace

void LevelBlocks::buildTrack(std::span<const LevelBlock> blocks) {
    for (const LevelBlock& block : blocks) addBlock(block);
    // Flattening waits until the blocks are all placed. The animated layer is left out, as a
    // single flat picture would stop its movement.
    optimizeLayer(layers_.trackLayer);
    optimizeLayer(layers_.objectLayer);
}

void LevelBlocks::removeLevelBlocks() {
    layers_.trackLayer.removeChildren();
    layers_.objectLayer.removeChildren();
    layers_.animObjectLayer.removeChildren();
    // The network is shared through `com_`, so it must be emptied with the pictures or the old
    // track would still be in it.
    com_.network.clear();
    cowMarkers_.clear();
}

void LevelBlocks::addBlock(const LevelBlock& block) {
    const Proto proto = com_.getProtoByName(block.type, block.name);
    if (const auto* track = std::get_if<const BlockProto*>(&proto)) {
        addLevelBlockLayer(layers_.trackLayer, (*track)->clip, block);
        com_.network.addBlock(**track, block);
    } else if (const auto* object = std::get_if<const ObjProto*>(&proto)) {
        addObject(**object, block);
    } else {
        com_.network.log("No prototype for " + block.name);
    }
}

void LevelBlocks::addObject(const ObjProto& proto, const LevelBlock& block) {
    if (proto.marker) {
        addObjectMarker(proto, {block.x, block.y});
    } else {
        addLevelBlockLayer(proto.anim ? layers_.animObjectLayer : layers_.objectLayer, proto.clip,
                           block);
    }
}

void LevelBlocks::addObjectMarker(const ObjProto& proto, Vec2 position) {
    // Markers of other types are passed over, with neither a picture nor a position.
    if (proto.type == ObjMarkerType::cow) cowMarkers_.push_back(position);
}

void LevelBlocks::addLevelBlockLayer(Container& layer, std::string_view clip,
                                     const LevelBlock& block) {
    placeBlock(layer, pictures_, clip, block);
}

}  // namespace orvanta
