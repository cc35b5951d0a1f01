#pragma once

#include "catalogue/layout/Heading.h"

namespace orvanta::levels {

class Layout;

/// A pen that chains the road pictures.
class Road {
public:
    static constexpr int pieceLength = 84;
    static constexpr int bendRadius = 42;

    Road(Layout& map, const Pose& start) : map_(&map), pose_(start) {}

    Road& straight(int pieces);
    Road& left() { return turn(Side::left); }
    Road& right() { return turn(Side::right); }
    /// A road bridge in place of one straight piece, for a track that crosses its middle.
    Road& overpass();

private:
    Road& turn(Side side);
    void advance(std::string_view picture, Heading pictureTurn);

    Layout* map_;
    Pose pose_;
};

}  // namespace orvanta::levels
