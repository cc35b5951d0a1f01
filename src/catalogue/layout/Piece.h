#pragma once

#include <string_view>
#include <vector>

#include "catalogue/LevelBlock.h"
#include "catalogue/layout/Heading.h"

namespace orvanta::levels {

/// Every block end lies on this grid.
constexpr int gridUnit = 7;

/// Where an unturned block begins and ends, about its origin.
struct BlockShape {
    std::string_view name;
    Pose start;
    Pose end;
};

/// One placed track block, in the direction in which it was laid.
struct Piece {
    Pose start;
    Pose end;
    LevelBlock block;
};

/// Turns, mirrors and if need be reverses a curved block so that it goes on from `start` and
/// swings to `side`.
[[nodiscard]] Piece curvePiece(const BlockShape& shape, const Pose& start, Side side);

/// Throws `LayoutError` unless straight blocks can make up that length.
void checkStraight(const Pose& start, int length);

/// The fewest straight blocks that go `length` on from `start`. A diagonal is measured along
/// either axis.
[[nodiscard]] std::vector<Piece> straightPieces(Pose start, int length);

/// The same straight block with its origin on the end of the piece.
[[nodiscard]] LevelBlock laidFromEnd(const Piece& straight);

}  // namespace orvanta::levels
