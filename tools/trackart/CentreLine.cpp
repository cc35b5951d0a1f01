/*
 * Turns a block's segments into runs of points and finds places along and beside them. allOf cuts
 * the segments at connect points, the constructor stores a running distance and a direction for
 * each point, and at blends the two points around a distance.
 */
#include "trackart/CentreLine.h"

#include <algorithm>
#include <utility>

#include "com/lib/GMath.h"
#include "trackmodel/TrackGeometry.h"

namespace orvanta {
namespace {

/// Blocks meet at multiples of 45 degrees. Ending square to that, and not to the last segment,
/// leaves no wedge between two of them.
Vec2 jointDirection(Vec2 segment) {
    return rotateBy(snap45Degree(GMath::getVecAngle(segment)), {1, 0});
}

}  // namespace

// Needs at least two points, and neighbours must differ, or at() divides by zero.
CentreLine::CentreLine(std::vector<Vec2> points) : points_(std::move(points)) {
    const std::size_t last = points_.size() - 1;
    distances_.push_back(0);
    directions_.push_back(jointDirection(points_[1] - points_[0]));
    for (std::size_t i = 1; i <= last; ++i) {
        distances_.push_back(distances_.back() + distance(points_[i - 1], points_[i]));
        directions_.push_back(i == last ? jointDirection(points_[i] - points_[i - 1])
                                        : (points_[i + 1] - points_[i - 1]).scaledTo(1));
    }
}

std::vector<CentreLine> CentreLine::allOf(const BlockProto& proto) {
    const auto position = [&](int index) { return Vec2{proto.pnts[index].x, proto.pnts[index].y}; };
    std::vector<CentreLine> lines;
    std::vector<Vec2> run;
    // Segments must come in order along the run, since a is read only for its first one.
    for (const BlockProto::Line& segment : proto.lines) {
        if (run.empty()) run.push_back(position(segment.a));
        run.push_back(position(segment.b));
        // The search needs connectpnts sorted.
        if (std::binary_search(proto.connectpnts.begin(), proto.connectpnts.end(), segment.b)) {
            lines.emplace_back(std::exchange(run, {}));
        }
    }
    return lines;
}

Vec2 CentreLine::at(double along, double aside) const {
    // Leaving out the first and last distances keeps i in range: with 0, 10, 25, an along of 12
    // gives i = 2, t = 2/15, and -2 gives i = 1, t = -0.2.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
    const auto i = static_cast<std::size_t>(next - distances_.begin());
    const double t = (along - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
    const Vec2 direction = GMath::lerpVec(directions_[i - 1], directions_[i], t);
    return GMath::lerpVec(points_[i - 1], points_[i], t) - GMath::cross(direction) * aside;
}

}  // namespace orvanta
