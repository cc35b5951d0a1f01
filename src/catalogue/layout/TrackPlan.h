#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/LevelRecord.h"
#include "catalogue/layout/Piece.h"

namespace orvanta::levels {

/// What the lines of a layout have asked for so far. It turns that into blocks, in the order that
/// makes signs, start trains and switches face the way they were meant to.
class TrackPlan {
public:
    /// A curve of one line, or one of its straights, which is cut into blocks only at the end.
    struct Stretch {
        int line = 0;
        Pose start;
        int length = 0;
        std::optional<Piece> curve;
    };

    /// A point of plain track whose first neighbour must lie behind `pose`.
    struct Joint {
        Pose pose;
    };

    /// A switch that one line makes by leaving or joining another.
    struct Junction {
        enum class Kind : std::uint8_t { fork, merge };

        Kind kind = Kind::fork;
        Pose pose;  ///< Facing from the trunk toward the branches.
        int line = 0;
        bool lineIsFirstBranch = false;
    };

    [[nodiscard]] int newLine() { return lineCount_++; }
    void add(Stretch stretch) { stretches_.push_back(std::move(stretch)); }
    void add(const Joint& joint) { joints_.push_back(joint); }
    void add(const Junction& junction) { junctions_.push_back(junction); }
    void add(const LevelMarker& marker) { markers_.push_back(marker); }

    [[nodiscard]] LevelLayout build() const;

private:
    /// The lengths of the parts that junctions cut a straight into.
    [[nodiscard]] std::vector<int> partsOf(const Stretch& straight) const;

    int lineCount_ = 0;
    std::vector<Stretch> stretches_;
    std::vector<Joint> joints_;
    std::vector<Junction> junctions_;
    std::vector<LevelMarker> markers_;
};

}  // namespace orvanta::levels
