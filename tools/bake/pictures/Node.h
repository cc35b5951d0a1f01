#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Geometry.h"

namespace orvanta::bake {

/// A run of plain drawing, which becomes one image.
struct Piece {
    std::string svg;  ///< An element that holds all it refers to, in the units of its clip.
    std::optional<double> density;  ///< Pixels a unit, where the drawing asks for it.
    double magnification = 1;       ///< How much the clips around it enlarge it.
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

/// One display object of a picture: an image if it has a piece, and otherwise a clip.
struct Node {
    std::optional<FrameRange> frames;  ///< The frames of its parent on which it exists.
    std::optional<Piece> piece;

    std::string name;
    std::string asset;  ///< The picture that this clip is an instance of.
    Placement placement;
    double alpha = 1;
    bool visible = true;
    bool takesPointer = true;
    int frameCount = 1;
    std::map<std::string, int> labels;
    int ticksPerFrame = 0;
    double spin = 0;
    std::optional<Box> box;
    std::optional<Box> hit;
    std::vector<Node> children;  ///< From bottom to top.
};

}  // namespace orvanta::bake
