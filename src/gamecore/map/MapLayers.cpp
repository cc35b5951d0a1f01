/*
 * Builds the stack of layers on which the map is drawn, and offers helpers that place pictures in
 * them. Layers that are just looked at have the pointer switched off; those for cows, markers and
 * the tutorial keep it. As the marker layer lies above the cow layer, a control square takes a
 * press before a cow beneath it does.
 */
#include "gamecore/map/MapLayers.h"

namespace orvanta {

namespace {

Container& addLayer(Container& holder, const char* name) {
    auto& layer = holder.addNew();
    layer.setName(name);
    return layer;
}

/// A layer that is only looked at.
Container& decoration(Container& layer) {
    // Lets a press fall through to what lies below. Without it the plane layer, which is on top,
    // could get in the way of the squares and the cows.
    layer.setPointerEnabled(false);
    return layer;
}

}  // namespace

// Each layer goes on top of those before it, and members are built in the order the struct
// declares them, so moving a declaration moves the layer. `blurHolder` must stay first, because
// the others are added to it as they are built.
MapLayers::MapLayers(PictureLibrary& pictures)
    : blurHolder(std::make_shared<Container>()),
      background(decoration(placePicture(*blurHolder, pictures, "Background"))),
      switchLayer(decoration(addLayer(*blurHolder, "switchLayer"))),
      trackLayer(decoration(addLayer(*blurHolder, "trackLayer"))),
      signLayer(decoration(addLayer(*blurHolder, "signLayer"))),
      inkEffectLayer(decoration(addLayer(*blurHolder, "inkEffectLayer"))),
      trainShadowLayer(decoration(addLayer(*blurHolder, "trainShadowLayer"))),
      trainLayer(decoration(addLayer(*blurHolder, "trainLayer"))),
      particleLayer(decoration(addLayer(*blurHolder, "particleLayer"))),
      objectLayer(decoration(addLayer(*blurHolder, "objectLayer"))),
      animObjectLayer(decoration(addLayer(*blurHolder, "animObjectLayer"))),
      signalEffectLayer(decoration(addLayer(*blurHolder, "signalEffectLayer"))),
      backgroundMask(decoration(placePicture(*blurHolder, pictures, "BackgroundMask"))),
      cowRadiusLayer(decoration(addLayer(*blurHolder, "cowRadiusLayer"))),
      cowLayer(addLayer(*blurHolder, "cowLayer")),
      signOverLayer(decoration(addLayer(*blurHolder, "signOverLayer"))),
      markerLayer(addLayer(*blurHolder, "markerLayer")),
      tutorialLayer(addLayer(*blurHolder, "tutorialLayer")),
      planeLayer(decoration(addLayer(*blurHolder, "planeLayer"))) {
    blurHolder->setName("blurHolder");
}

Clip& placePicture(Container& layer, PictureLibrary& pictures, std::string_view asset,
                   Vec2 position, double rotation) {
    Clip& picture = layer.addChild(pictures.create(asset));
    picture.setPosition(position);
    picture.setRotation(rotation);
    return picture;
}

Clip& placeBlock(Container& layer, PictureLibrary& pictures, std::string_view asset,
                 const LevelBlock& block) {
    Clip& picture = placePicture(layer, pictures, asset, {block.x, block.y}, block.rotation);
    // The factors stretch the two axes separately, and a negative one mirrors the picture.
    picture.setScale({static_cast<double>(block.sx), static_cast<double>(block.sy)});
    return picture;
}

}  // namespace orvanta
