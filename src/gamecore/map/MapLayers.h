#pragma once

#include <memory>

#include "catalogue/LevelBlock.h"
#include "runtime/assets/PictureLibrary.h"

namespace orvanta {

/// The layers of the map, from the bottom to the top.
struct MapLayers {
    explicit MapLayers(PictureLibrary& pictures);

    /// Holds them all, and is what the overlays blur.
    const std::shared_ptr<Container> blurHolder;

    Container& background;
    Container& switchLayer;
    Container& trackLayer;
    Container& signLayer;
    Container& inkEffectLayer;
    Container& trainShadowLayer;
    Container& trainLayer;
    Container& particleLayer;
    Container& objectLayer;
    Container& animObjectLayer;
    Container& signalEffectLayer;
    Container& backgroundMask;
    Container& cowRadiusLayer;
    Container& cowLayer;
    Container& signOverLayer;
    Container& markerLayer;
    Container& tutorialLayer;
    Container& planeLayer;
};

/// Puts a new instance of a picture on top of a layer, and answers it.
Clip& placePicture(Container& layer, PictureLibrary& pictures, std::string_view asset,
                   Vec2 position = {}, double rotation = 0);
/// The same for the picture of a track block or a scenery item.
Clip& placeBlock(Container& layer, PictureLibrary& pictures, std::string_view asset,
                 const LevelBlock& block);

}  // namespace orvanta
