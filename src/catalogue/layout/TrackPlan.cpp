/*
 * Turns the recorded stretches into a list of blocks whose order carries meaning. Straights are
 * first cut where a switch lies on them, so that a piece ends there. Each joint and junction then
 * looks up the pieces that touch it and notes which must come before which. Last, the pieces are
 * placed in the order in which they were laid, except that each waits for those noted before it.
 * Markers pass through in the order in which they were recorded.
 */
#include "catalogue/layout/TrackPlan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "catalogue/layout/LayoutError.h"

namespace orvanta::levels {
namespace {

/// A piece on its way into the block list.
struct Entry {
    // A piece is `underway` while those before it are being placed. Meeting it again in that state
    // means that the demands run in a circle.
    enum class State : std::uint8_t { waiting, underway, placed };

    Piece piece;
    int line = 0;
    bool straight = false;
    // These point into the vector of entries, so it must be complete before the first one is
    // noted.
    std::vector<Entry*> earlier;  ///< Those that must be placed before it.
    State state = State::waiting;
};

/// The pieces that a train at `pose` could run onto, in the order in which they were laid.
std::vector<Entry*> piecesAhead(std::vector<Entry>& entries, const Pose& pose) {
    std::vector<Entry*> ahead;
    for (Entry& entry : entries) {
        // Track can be run both ways, so a piece laid towards this point from ahead counts too; a
        // train would enter it at its end.
        if (entry.piece.start == pose || entry.piece.end == pose.reversed())
            ahead.push_back(&entry);
    }
    return ahead;
}

void orderAround(std::vector<Entry>& entries, const TrackPlan::Joint& joint) {
    const auto behind = piecesAhead(entries, joint.pose.reversed());
    const auto ahead = piecesAhead(entries, joint.pose);
    // None on a side means that the line ends here, and two mean a switch; neither gives one clear
    // order.
    if (behind.size() != 1 || ahead.size() != 1) {
        throw LayoutError(joint.pose, "a square or a start train needs plain track on both sides");
    }
    ahead[0]->earlier.push_back(behind[0]);
}

void orderAround(std::vector<Entry>& entries, const TrackPlan::Junction& junction) {
    const bool fork = junction.kind == TrackPlan::Junction::Kind::fork;
    const auto trunks = piecesAhead(entries, junction.pose.reversed());
    const auto branches = piecesAhead(entries, junction.pose);
    if (trunks.size() != 1 || branches.size() != 2) {
        if (fork) throw LayoutError(junction.pose, "a fork needs one track behind and two ahead");
        // The junction looks back from the trunk, so this turns the pose round to the heading with
        // which the line arrived.
        throw LayoutError(junction.pose.reversed(),
                          "nothing to merge into: one other line must pass here in this direction "
                          "or against it, on a straight or between two moves");
    }

    // Where a line meets itself, it forks with its earlier piece and merges with its later one.
    int own = fork ? 0 : 1;
    // The first guess may be the other line's piece; as there are just two, the line's own is then
    // the other one.
    if (branches[own]->line != junction.line) own = 1 - own;
    Entry* first = branches[junction.lineIsFirstBranch ? own : 1 - own];
    Entry* second = branches[junction.lineIsFirstBranch ? 1 - own : own];
    second->earlier.push_back(first);

    // The switch point takes its place from the earliest block, and only a block's origin is free
    // of rounding. With the trunk first, the switch's sign also faces the branches.
    Entry* trunk = trunks[0];
    // With the demand above, the order becomes trunk, first branch, second branch.
    first->earlier.push_back(trunk);
    // A trunk laid away from the switch already has its origin there. One laid up to it has the
    // origin at its far end, so its block is laid again from this end.
    if (trunk->straight && trunk->piece.end == junction.pose) {
        trunk->piece.block = laidFromEnd(trunk->piece);
    }
}

void place(Entry& entry, std::vector<LevelBlock>& blocks) {
    if (entry.state == Entry::State::placed) return;
    if (entry.state == Entry::State::underway) {
        throw LayoutError(entry.piece.start,
                          "the markers round this loop need one more joint between two of them");
    }
    entry.state = Entry::State::underway;
    // Goes down through all demands first, so a piece enters the list after everything it depends
    // on. If A, B and C were laid in that order and A must wait for C, the list becomes C, A, B.
    for (Entry* earlier : entry.earlier) place(*earlier, blocks);
    entry.state = Entry::State::placed;
    blocks.push_back(entry.piece.block);
}

}  // namespace

LevelLayout TrackPlan::build() const {
    std::vector<Entry> entries;
    for (const Stretch& stretch : stretches_) {
        if (stretch.curve) {
            entries.push_back({*stretch.curve, stretch.line});
            continue;
        }
        Pose start = stretch.start;
        // Each part is filled with blocks separately, so no block spans a switch.
        for (const int length : partsOf(stretch)) {
            for (Piece& piece : straightPieces(start, length)) {
                entries.push_back(
                    {.piece = std::move(piece), .line = stretch.line, .straight = true});
            }
            start = start.advanced(length);
        }
    }
    // From here on the entries hold pointers to each other, so none may be added.
    for (const Joint& joint : joints_) orderAround(entries, joint);
    for (const Junction& junction : junctions_) orderAround(entries, junction);

    LevelLayout layout{.markers = markers_};
    for (Entry& entry : entries) place(entry, layout.blocks);
    return layout;
}

std::vector<int> TrackPlan::partsOf(const Stretch& straight) const {
    std::vector<int> cuts{straight.length};
    for (const Junction& junction : junctions_) {
        const Vec2 offset = junction.pose.position - straight.start.position;
        // On a diagonal both offsets are equal, and lengths are measured along one axis, so the
        // larger offset is the length in either case.
        const int along = static_cast<int>(std::max(std::abs(offset.x), std::abs(offset.y)));
        const Pose there = straight.start.advanced(along);
        // Going ahead by that length must lead exactly to the switch, which rules out points
        // beside or behind the straight. The heading may be either way, as a line can also be
        // joined against its direction.
        const bool onLine = there == junction.pose || there == junction.pose.reversed();
        // The far end is a cut already. A switch at the very start adds a part of 0, which yields
        // no pieces.
        if (onLine && along < straight.length) cuts.push_back(along);
    }
    std::sort(cuts.begin(), cuts.end());
    // Turns places into lengths: a straight of 126 with a switch at 42 has the cuts 42 and 126,
    // which become the parts 42 and 84.
    std::adjacent_difference(cuts.begin(), cuts.end(), cuts.begin());
    return cuts;
}

}  // namespace orvanta::levels
