/*
 * Builds the table of track blocks once, when a `BlockData` is constructed, and looks them up by
 * name afterwards. `designs` describes each block by curves and straights in design units, and
 * `makeBlock` turns a description into a graph of points, neighbours and lines. `calcBlockBound`
 * then derives the boxes and `scaleBlock` brings the points to map units, in that order. Point
 * numbers tie the steps together: the table refers to curve points by the index that `makeBlock`
 * will give them.
 */
#include "trackmodel/BlockData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "com/lib/GMath.h"

namespace orvanta {
namespace {

// Nine segments make ten points, so a block's first curve has the points 0 to 9 and its second 10
// to 19. The numbers in the table of `designs` rest on this and must change with it.
constexpr int curveSegments = 9;

using Curve = std::vector<Vec2>;

/// An end of a straight: a new point at a position, or the index of a point of a curve.
using End = std::variant<Vec2, int>;

struct Straight {
    End from;
    End to;
};

/// A prototype in design units. Its points are those of the curves, then the straights' new ones.
struct Design {
    std::string_view suffix;
    std::vector<Curve> curves;
    std::vector<Straight> straights;
};

double ax(double radius, double degrees) {
    return radius * std::sin(degrees * std::numbers::pi / 180);
}

double ay(double radius, double degrees) {
    return radius * std::cos(degrees * std::numbers::pi / 180);
}

/// An arc about the origin, its angles measured from +y toward +x.
Curve makeArc(double radius, double from, double to, int steps) {
    Curve arc;
    for (int i = 0; i <= steps; ++i) {
        // The cast keeps the division from being cut to a whole number. From 0 to 90 in 9 steps
        // the points lie 10 degrees apart, both ends included, which makes `steps` + 1 points.
        const double angle = from + (to - from) * (static_cast<double>(i) / steps);
        arc.push_back({ax(radius, angle), ay(radius, angle)});
    }
    return arc;
}

Curve sBend(Vec2 from, Vec2 to, double handle) {
    return GMath::bezierCurve(from, to, {handle, 0}, {-handle, 0}, curveSegments);
}

Straight line(Vec2 from, Vec2 to) {
    return {from, to};
}

Straight branch(Vec2 from, int curvePoint) {
    return {from, curvePoint};
}

Straight link(int curvePoint, int otherCurvePoint) {
    return {curvePoint, otherCurvePoint};
}

// In `branch` and `link` the numbers are point indices. In `sCross2`, for example, `link(0, 19)`
// joins the start of `sDown` at (0, 0) to the end of `sUp` at (90, 0), and `link(9, 10)` joins the
// end of the one to the start of the other. Where two straights merely cross, as in `cross45` at
// (30, 30), no point is made, so the graph offers no way from one to the other.
std::vector<Design> designs() {
    const Curve arc30 = makeArc(30, 0, 90, curveSegments);
    const Curve arc60 = makeArc(60, 0, 90, curveSegments);
    const Curve arc90 = makeArc(90, 0, 90, curveSegments);
    const Curve sDown = sBend({0, 0}, {90, 30}, 50);
    const Curve sUp = sBend({0, 30}, {90, 0}, 50);
    const Curve bend = GMath::bezierCurve({0, 0}, {60, 30}, {23, 0}, {-17, -17}, curveSegments);

    // clang-format off
    return {
        {"arc90_30",     {arc30},      {}},
        {"arc90_60",     {arc60},      {}},
        {"arc90_90",     {arc90},      {}},
        {"line10",       {},           {line({0, 0}, {10, 0})}},
        {"line20",       {},           {line({0, 0}, {20, 0})}},
        {"line30",       {},           {line({0, 0}, {30, 0})}},
        {"line40",       {},           {line({0, 0}, {40, 0})}},
        {"line50",       {},           {line({0, 0}, {50, 0})}},
        {"line60",       {},           {line({0, 0}, {60, 0})}},
        {"line70",       {},           {line({0, 0}, {70, 0})}},
        {"line80",       {},           {line({0, 0}, {80, 0})}},
        {"line90",       {},           {line({0, 0}, {90, 0})}},
        {"line180",      {},           {line({0, 0}, {180, 0})}},
        {"line30_45",    {},           {line({0, 0}, {30, 30})}},
        {"line60_45",    {},           {line({0, 0}, {60, 60})}},
        {"cross45",      {},           {line({0, 30}, {60, 30}), line({0, 0}, {60, 60})}},
        {"cross45_half", {},           {line({0, 30}, {60, 30}), line({0, 0}, {30, 30})}},
        {"s1",           {sDown},      {}},
        {"s2",           {sDown},      {branch({0, 30}, 9)}},
        {"s3",           {sDown},      {branch({0, 30}, 9), branch({90, 0}, 0)}},
        {"s4",           {sBend({0, 0}, {60, 20}, 33)}, {}},
        {"s5",           {sBend({0, 0}, {30, 10}, 16)}, {}},
        {"sCross1",      {sDown, sUp}, {}},
        {"sCross2",      {sDown, sUp}, {link(0, 19), link(9, 10)}},
        {"sCross3",      {sDown, sUp}, {link(9, 10)}},
        {"a1",           {bend},       {}},
        {"a2",           {bend},       {line({0, 30}, {90, 30})}},
        {"a3",           {bend},       {branch({60, 0}, 0)}},
        {"a4",           {bend},       {line({0, 30}, {90, 30}), branch({60, 0}, 0)}},
        {"t1",           {arc30},      {branch({30, 30}, 0)}},
        {"o1",           {arc60},      {branch({90, 60}, 0)}},
        {"o2",           {arc60},      {branch({60, 60}, 0), line({30, 30}, {60, 30})}},
        {"o3",           {arc60},      {line({30, 30}, {60, 30})}},
        {"o4",           {arc60},      {branch({30, 60}, 0)}},
        {"o5",           {arc60},      {branch({30, 60}, 0), branch({60, 30}, 9)}},
        {"p1",           {arc90},      {branch({30, 90}, 0)}},
        {"p2",           {arc90},      {branch({30, 90}, 0), branch({90, 30}, 9)}},
        {"p3",           {arc90},      {line({60, 30}, {90, 30}), line({60, 60}, {90, 60})}},
    };
    // clang-format on
}

int addPoint(BlockProto& proto, Vec2 position, bool connects) {
    const int index = static_cast<int>(proto.pnts.size());
    proto.pnts.push_back({position.x, position.y});
    // Indices only grow, which keeps `connectpnts` ascending.
    if (connects) proto.connectpnts.push_back(index);
    return index;
}

// An index is handed back as it is and not listed as a connecting point again: the table names
// only curve ends, which `makeBlock` has listed already. A position always makes a new connecting
// point, even if another point lies there.
int pointAt(BlockProto& proto, const End& end) {
    if (const int* index = std::get_if<int>(&end)) return *index;
    return addPoint(proto, std::get<Vec2>(end), true);
}

// Records the segment in both directions for walking, but once in `lines`, with the smaller index
// first. In `s2` the new point 10 is joined to the curve's end 9, which gives the line {9, 10}.
void join(BlockProto& proto, int a, int b) {
    proto.pnts[a].indices.push_back(b);
    proto.pnts[b].indices.push_back(a);
    proto.lines.push_back({std::min(a, b), std::max(a, b)});
}

BlockProto makeBlock(const Design& design) {
    BlockProto proto{.name = std::string("block_").append(design.suffix),
                     .clip = std::string("Track_").append(design.suffix)};
    // Curves must come before straights, since the straights refer to curve points by number. Only
    // the two ends of a curve may join other blocks.
    for (const Curve& curve : design.curves) {
        for (int i = 0; i <= curveSegments; ++i) {
            const int index = addPoint(proto, curve[i], i == 0 || i == curveSegments);
            // Index - 1 is the previous point of the same curve. The test on `i` keeps the start
            // of a second curve from being joined to the end of the first.
            if (i > 0) join(proto, index - 1, index);
        }
    }
    for (const Straight& straight : design.straights) {
        const int from = pointAt(proto, straight.from);
        const int to = pointAt(proto, straight.to);
        join(proto, from, to);
    }
    // The exact comparison works because the straights along x are written with a literal 0. An
    // arc's end at 90 degrees may miss 0 by a rounding error, but its other points rule it out
    // anyway.
    proto.boundscale = std::all_of(proto.pnts.begin(), proto.pnts.end(),
                                   [](const BlockPoint& point) { return point.y == 0; });
    return proto;
}

/// Takes points in design units.
void calcBlockBound(BlockProto& proto) {
    // Starting from a real point, not from zero, keeps the origin out of the box unless the block
    // reaches it. The block must have at least one point.
    Vec2 least{proto.pnts[0].x, proto.pnts[0].y};
    Vec2 most = least;
    for (const BlockPoint& point : proto.pnts) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    proto.bound = Rect::between(least * BlockData::levelScale, most * BlockData::levelScale);
    // A box without height gets the wider margin of 9 instead of 2. `line90`, for example, has a
    // bound 63 long and 0 high.
    proto.showBound = proto.bound.widened(proto.boundscale ? 9 : 2);
}

void scaleBlock(BlockProto& proto) {
    for (BlockPoint& point : proto.pnts) {
        point.x *= BlockData::levelScale;
        point.y *= BlockData::levelScale;
    }
}

std::vector<BlockProto> makeBlocks() {
    std::vector<BlockProto> blocks;
    for (const Design& design : designs()) {
        BlockProto& proto = blocks.emplace_back(makeBlock(design));
        // The bound must be taken before the points are scaled, because it applies `levelScale`
        // itself. In the other order 90 design units would give a bound of 44.1 instead of 63.
        calcBlockBound(proto);
        scaleBlock(proto);
    }
    return blocks;
}

}  // namespace

BlockData::BlockData() : blockList_(makeBlocks()) {}

// Expects the full name with its prefix, such as `block_line10`. The pointer leads into
// `blockList_` and is valid only as long as this object keeps its list.
const BlockProto* BlockData::find(std::string_view name) const {
    const auto found = std::find_if(blockList_.begin(), blockList_.end(),
                                    [&](const BlockProto& proto) { return proto.name == name; });
    return found != blockList_.end() ? &*found : nullptr;
}

}  // namespace orvanta
