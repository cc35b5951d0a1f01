/*
 * Chains road pictures: each move works out the chord from the pose to the next one, places a
 * picture on its middle and moves the pose to its end. The pictures go into the layout as scenery,
 * so it must outlive the road.
 */
#include "catalogue/layout/Road.h"

#include "catalogue/layout/Layout.h"
#include "catalogue/layout/LayoutError.h"

namespace orvanta::levels {

Road& Road::straight(int pieces) {
    for (int i = 0; i < pieces; ++i) advance("obj_road_01", pose_.heading);
    return *this;
}

Road& Road::overpass() {
    // This picture stands a quarter turn on from the road: at 90 degrees when the road heads east.
    advance("obj_overpass_01", turned(pose_.heading, 2));
    return *this;
}

Road& Road::turn(Side side) {
    if (isDiagonal(pose_.heading)) throw LayoutError(pose_, "a diagonal road cannot turn");
    // Heading east, a right turn has the chord (42, 42) and a left turn (42, -42). `facing` needs
    // a heading that is not diagonal, hence the check before.
    const Vec2 chord = facing(pose_.heading, Vec2{1.0, 1.0 * sign(side)} * bendRadius);
    const Vec2 centre = pose_.position + chord * 0.5;
    map_->place("obj_road_02", centre.x, centre.y,
                {.turn = degrees(pose_.heading), .flip = side == Side::left});
    pose_ = {pose_.position + chord, turned(pose_.heading, 2 * sign(side))};
    return *this;
}

void Road::advance(std::string_view picture, Heading pictureTurn) {
    const Vec2 chord = step(pose_.heading).scaledTo(pieceLength);
    const Vec2 centre = pose_.position + chord * 0.5;
    map_->place(picture, centre.x, centre.y, {.turn = degrees(pictureTurn)});
    pose_.position += chord;
}

}  // namespace orvanta::levels
