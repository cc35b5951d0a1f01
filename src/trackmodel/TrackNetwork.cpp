/*
 * Turns placed blocks into a graph of points and walks routes through it. The points of a block
 * are appended with their neighbour indices shifted past the points already there; ends that touch
 * and line up are then merged into one point with the neighbours of both. Points are known by
 * index, so a merge renumbers the neighbour lists and `connectPoints`, and an index kept elsewhere
 * goes stale. A walk uses up its distance segment by segment, asks for the side to take at points
 * with three neighbours, and yields a position or an overflow.
 */
#include "trackmodel/TrackNetwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "com/lib/GMath.h"
#include "runtime/platform/Log.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/TrackGeometry.h"

namespace orvanta {
namespace {

/// A step shorter than this gets a walk nowhere.
constexpr double leastProgress = 1e-3;

/// Takes a removed point out of a list of indices and renumbers those behind it.
void dropIndex(std::vector<int>& indices, int removed) {
    // Erasing comes first, since after the renumbering the old `removed + 1` would equal `removed`
    // and go too. With 3 removed, {1, 3, 4, 6} becomes {1, 3, 5}.
    std::erase(indices, removed);
    for (int& index : indices) {
        if (index > removed) --index;
    }
}

void noteSigns(FollowTrackResult& result, const TrackPoint& point, int id, double distance) {
    using Kind = MarkerListEntry::Kind;
    if (point.setSpd != 0) result.markerList.append({Kind::setSpd, id, distance, point.setSpd});
    if (point.stop) result.markerList.append({Kind::stop, id, distance});
}

void noteDeadEnd(FollowTrackResult& result, const TrackPoint& point, int id, double distance) {
    using Kind = MarkerListEntry::Kind;
    if (point.closed) result.markerList.append({Kind::closed, id, distance});
    if (point.turnBack) result.markerList.append({Kind::turnBack, id, distance});
}

}  // namespace

// The order of the blocks matters: it decides the indices and, through merging, the neighbour
// order by which `turnSwitch` and `startDir` choose.
void TrackNetwork::buildTrack(std::span<const LevelBlock> blocks, const BlockData& prototypes) {
    clear();
    for (const LevelBlock& block : blocks) {
        if (block.type != BlockType::track) continue;
        if (const BlockProto* proto = prototypes.find(block.name)) addBlock(*proto, block);
    }
}

void TrackNetwork::addBlock(const BlockProto& proto, const LevelBlock& placement) {
    // Has to be read before the block's points are added. With 10 points present, the block's own
    // index 2 becomes 12.
    const int base = static_cast<int>(trackPoints.size());
    for (const int index : proto.connectpnts) connectPoints.push_back(base + index);
    for (const BlockPoint& point : proto.pnts) addTrackPoint(point, placement, base);
    // Merging after every block is what puts the neighbours of a joint into block order.
    mergeConnectPoints();
}

void TrackNetwork::clear() {
    trackPoints.clear();
    connectPoints.clear();
}

// Scales before it rotates, so a negative scale mirrors the block along its own axes and not along
// those of the level. The neighbour indices may name points that are added later in the same
// block.
void TrackNetwork::addTrackPoint(const BlockPoint& point, const LevelBlock& placement, int base) {
    const Vec2 turned = rotateBy(static_cast<int>(placement.rotation),
                                 {point.x * placement.sx, point.y * placement.sy});
    TrackPoint& added = trackPoints.emplace_back();
    added.x = placement.x + turned.x;
    added.y = placement.y + turned.y;
    for (const int index : point.indices) added.indices.append(base + index);
}

// `ends[i]` survives and `ends[j]` is absorbed. After a merge `j` stays put, because the next end
// has slid into its slot, and `i` steps back if the gap opened before it.
void TrackNetwork::mergeConnectPoints() {
    std::vector<int> ends = touchingConnectPoints();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = 0; j < ends.size();) {
            if (j == i || !isConnectable(ends[i], ends[j])) {
                ++j;
                continue;
            }
            const int absorbed = ends[j];
            mergePoints(ends[i], absorbed);
            dropIndex(connectPoints, absorbed);
            dropIndex(ends, absorbed);
            if (j < i) --i;
        }
    }
}

/// Only these can merge, and there are few of them, which spares trying every pair.
std::vector<int> TrackNetwork::touchingConnectPoints() const {
    struct End {
        Vec2 position;
        int index;
    };
    std::vector<End> byX;
    byX.reserve(connectPoints.size());
    for (const int index : connectPoints) byX.push_back({position(index), index});
    std::sort(byX.begin(), byX.end(),
              [](const End& a, const End& b) { return a.position.x < b.position.x; });

    std::vector<int> touching;
    for (auto a = byX.begin(); a != byX.end(); ++a) {
        // Sorted by x, the first end more than 1 away rules out those behind it, so the inner loop
        // can stop there.
        for (auto b = a + 1; b != byX.end() && b->position.x - a->position.x <= 1; ++b) {
            if (endsTouch(a->position, b->position)) {
                touching.push_back(a->index);
                touching.push_back(b->index);
            }
        }
    }
    // An end that touches two others was noted twice, and the merge loop needs each index once.
    // Ascending order offers the older end first as the one that survives.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    return touching;
}

// Judges the direction of each end by its first neighbour alone, so both points need at least one.
bool TrackNetwork::isConnectable(int a, int b) const {
    const Vec2 joint = position(a);
    if (!endsTouch(joint, position(b))) return false;

    const Vec2 leaving = (position(trackPoints[a].indices[0]) - joint).scaledTo(1);
    const Vec2 arriving = (joint - position(trackPoints[b].indices[0])).scaledTo(1);
    // Rounding often carries the product of two parallel directions just past 1.
    const double cosine = std::clamp(GMath::dot(leaving, arriving), -1.0, 1.0);
    // Outside -1 to 1 the arc cosine is NaN, which fails both comparisons below, and a straight
    // joint would be refused.
    const double angle = std::acos(cosine) * 180 / std::numbers::pi;
    // The allowance lets a joint of exactly the greatest angle survive rounding.
    constexpr double greatestKink = alignmentTolerance + 1e-9;
    // Near 0 the track runs on: one neighbour lies west of the joint, the other east. Near 180
    // both lie on the same side, as the two branches of a switch do.
    return angle <= greatestKink || angle >= 180 - greatestKink;
}

void TrackNetwork::mergePoints(int a, int b) {
    for (const int neighbour : trackPoints[b].indices) trackPoints[a].indices.append(neighbour);
    trackPoints.erase(trackPoints.begin() + b);
    for (TrackPoint& point : trackPoints) {
        for (int& index : point.indices) {
            // The order of these two tests matters. With a = 5 and b = 2, a reference to 2 becomes
            // 5 and then 4, where the survivor now sits. The other way round, b + 1 would drop to
            // b and be taken for the absorbed point.
            if (index == b) index = a;
            if (index > b) --index;
        }
    }
}

// `rest` counts from the point behind, not from the start position, hence the added offset.
// `distance - rest` is then the way travelled so far: with offset 10, distance 100 and a first
// segment of 30, `rest` falls from 110 to 80 and the point reached is noted at 20.
FollowTrackResult TrackNetwork::followTrack(int from, int toward, double offset, double distance,
                                            std::vector<Vec2>* pnts) const {
    FollowTrackResult result;
    int current = from;
    int next = toward;
    double rest = distance + offset;
    if (pnts != nullptr) {
        pnts->push_back(position(from) + (position(toward) - position(from)).scaledTo(offset));
    }

    // More steps in a row without progress than there are points: the walk is going in circles.
    for (std::size_t idleSteps = 0; idleSteps <= trackPoints.size();) {
        const TrackPoint& behind = trackPoints[current];
        const TrackPoint& ahead = trackPoints[next];
        if (current != from) noteSigns(result, behind, current, distance - rest);

        const Vec2 segment = ahead.position() - behind.position();
        const double length = segment.length();
        // A walk that ends exactly on the point ahead stops here, before the signs of that point
        // are noted.
        if (rest <= length) {
            result.dFirst = current;
            result.dNext = next;
            result.dOffs = rest;
            // What remains to the point ahead: 30 for a length of 40 and a rest of 10. A segment
            // without length would divide zero by zero.
            result.dRevOffs = length > 0 ? (1 - rest / length) * length : 0;
            result.dPoint = behind.position() + segment.scaledTo(rest);
            if (pnts != nullptr) pnts->push_back(*result.dPoint);
            return result;
        }

        const double restAhead = rest - length;
        // Taking the drop in `rest` instead of the length also counts a segment as idle when
        // rounding swallows it.
        idleSteps = rest - restAhead > leastProgress ? 0 : idleSteps + 1;
        rest = restAhead;
        if (pnts != nullptr) pnts->push_back(ahead.position());

        if (ahead.isPlain()) {
            current = std::exchange(next, ahead.otherNeighbour(current));
        } else if (ahead.isSwitch()) {
            const std::optional<int> side = getSwitchSide(next, current);
            if (!side) break;
            // Overwritten at each switch passed, so the last one remains.
            result.switchIdx = next;
            current = std::exchange(next, *side);
        } else if (ahead.isDeadEnd()) {
            noteDeadEnd(result, ahead, next, distance - rest);
            break;
        } else {
            log("followTrack() error!");
        }
    }
    // Reached when the track gives out before the distance does: at a dead end, at a switch with
    // no way on, or after too many idle steps. The end position is then left unset.
    result.overflow = true;
    return result;
}

std::optional<int> TrackNetwork::getSwitchSide(int switchPoint, int from) const {
    const TrackPoint& point = trackPoints[switchPoint];
    if (!point.isSwitch()) {
        log("getSwitchSide() indices length != 3");
        return std::nullopt;
    }
    const auto& neighbours = point.indices;
    const auto slot = std::find(neighbours.begin(), neighbours.end(), from) - neighbours.begin();
    if (slot == 3) {
        log("getSwitchSide() cannot found pFrom!");
        return std::nullopt;
    }
    // The two neighbours other than `from`, in stored order: slots 1 and 2 for slot 0, 0 and 2 for
    // slot 1, 0 and 1 for slot 2.
    const int first = neighbours[slot == 0 ? 1 : 0];
    const int second = neighbours[slot == 2 ? 1 : 2];

    const double heading = GMath::getVecAngle(point.position() - position(from));
    const auto liesAhead = [&](int neighbour) {
        return areAligned(GMath::getVecAngle(position(neighbour) - point.position()), heading);
    };
    // The set branch if it lies ahead, which it does for a train from the trunk; else the other.
    const int preferred = point.turnSwitch ? first : second;
    const int other = point.turnSwitch ? second : first;
    if (liesAhead(preferred)) return preferred;
    if (liesAhead(other)) return other;
    log("getSwitchSide() sa1, sa2 error!");
    return std::nullopt;
}

void TrackNetwork::log(std::string_view line) const {
    if (log_ != nullptr) log_->write(line);
}

}  // namespace orvanta
