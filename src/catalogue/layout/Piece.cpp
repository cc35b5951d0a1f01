/*
 * Fits the blocks to the pen. For a curve it tries the ways in which the block can be mirrored,
 * reversed and turned until one starts with the wanted heading and swings to the wanted side. For
 * a straight it fills the length with the longest blocks first. Each piece keeps its start and end
 * in the direction of laying, whichever way the block itself is drawn.
 */
#include "catalogue/layout/Piece.h"

#include <algorithm>
#include <string>

#include "catalogue/layout/LayoutError.h"

namespace orvanta::levels {
namespace {

constexpr int longStraight = 126;
constexpr int mediumStraight = 63;
constexpr int longDiagonal = 42;
constexpr int shortDiagonal = 21;

// Mirrors first and turns second, as a `LevelBlock` is drawn. With `sy` -1 and no turn, south-east
// goes from eighth 1 to -1, which wraps to north-east.
Pose transformed(const Pose& pose, Heading turn, int sy) {
    return {facing(turn, {pose.position.x, pose.position.y * sy}),
            turned(turn, static_cast<int>(pose.heading) * sy)};
}

Side sideOf(const Pose& start, Vec2 end) {
    const Vec2 forward = step(start.heading);
    const Vec2 chord = end - start.position;
    // The sign of a cross product, with y growing downwards: for east and a chord of (42, 21) it
    // compares 21 with 0, which is right.
    return forward.x * chord.y > forward.y * chord.x ? Side::right : Side::left;
}

LevelBlock trackBlock(std::string name, Vec2 origin, Heading turn, int sy = 1) {
    return {.name = std::move(name),
            .type = BlockType::track,
            .x = origin.x,
            .y = origin.y,
            .rotation = static_cast<double>(degrees(turn)),
            .sy = sy};
}

/// An unturned straight runs east, an unturned diagonal south-east.
LevelBlock straightBlock(std::string name, const Pose& start) {
    // The diagonal picture is already an eighth on, so south-east needs no turn and north-east one
    // of 270 degrees.
    const Heading turn = turned(start.heading, isDiagonal(start.heading) ? -1 : 0);
    return trackBlock(std::move(name), start.position, turn);
}

int longestBlockWithin(int length, bool diagonal) {
    if (diagonal) return std::min(length, longDiagonal);
    // So 112 becomes 63 and 49, and 154 becomes 126 and 28. A diagonal 63 becomes 42 and 21.
    return length >= longStraight ? longStraight : std::min(length, mediumStraight);
}

}  // namespace

Piece curvePiece(const BlockShape& shape, const Pose& start, Side side) {
    const BlockShape backwards{shape.name, shape.end.reversed(), shape.start.reversed()};
    // Unmirrored ways come first. A quarter circle, drawn as a left turn, is a right turn when run
    // backwards, so it never needs the mirror; an S-bend swings right both ways and needs it for
    // the left.
    for (const int sy : {1, -1}) {
        for (const BlockShape& way : {shape, backwards}) {
            for (const Heading turn : {east, south, west, north}) {
                const Pose from = transformed(way.start, turn, sy);
                const Pose to = transformed(way.end, turn, sy);
                if (from.heading != start.heading || sideOf(from, to.position) != side) continue;
                // Moves the block so that the end it is entered by falls on the pen.
                const Vec2 origin = start.position - from.position;
                return {start,
                        {origin + to.position, to.heading},
                        trackBlock(std::string(shape.name), origin, turn, sy)};
            }
        }
    }
    throw LayoutError(start, "only a bend or a straight can go on from a diagonal");
}

void checkStraight(const Pose& start, int length) {
    const int unit = isDiagonal(start.heading) ? shortDiagonal : gridUnit;
    // The remainder of -7 is 0 as well, so negative lengths need a test of their own. A length of
    // 0 passes and yields no pieces.
    if (length < 0 || length % unit != 0) {
        throw LayoutError(start, "cannot run " + std::to_string(length) +
                                     " on, only ahead by a multiple of " + std::to_string(unit));
    }
}

std::vector<Piece> straightPieces(Pose start, int length) {
    checkStraight(start, length);
    const bool diagonal = isDiagonal(start.heading);
    std::vector<Piece> pieces;
    while (length > 0) {
        const int size = longestBlockWithin(length, diagonal);
        // Blocks are named by their length in tenths of the grid.
        std::string name = "block_line" + std::to_string(size / gridUnit * 10);
        // A straight of 126 is thus `block_line180`, and a diagonal of 21 is `block_line30_45`.
        if (diagonal) name += "_45";
        pieces.push_back({start, start.advanced(size), straightBlock(std::move(name), start)});
        start = pieces.back().end;
        length -= size;
    }
    return pieces;
}

LevelBlock laidFromEnd(const Piece& straight) {
    // Reversing the end pose makes the block run back over the same ground. The piece's own start
    // and end are not touched.
    return straightBlock(straight.block.name, straight.end.reversed());
}

}  // namespace orvanta::levels
