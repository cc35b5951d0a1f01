#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/LevelBlock.h"
#include "trackmodel/BlockProto.h"
#include "trackmodel/FollowTrackResult.h"
#include "trackmodel/TrackPoint.h"

namespace orvanta {

class BlockData;
class Log;

/// The railway of a level: points joined by straight segments. A plain value that can be copied.
class TrackNetwork {
public:
    /// Bad track is reported to `log`, if there is one.
    explicit TrackNetwork(Log* log = nullptr) : log_(log) {}

    /// Replaces the network by that of the track blocks among `blocks`. Skips unknown names.
    void buildTrack(std::span<const LevelBlock> blocks, const BlockData& prototypes);
    /// Adds one placed block and joins its ends to those that they touch and line up with.
    void addBlock(const BlockProto& proto, const LevelBlock& placement);
    void clear();

    /// Walks `distance` on from the position `offset` along the segment between two neighbours,
    /// through the switches as they are set. Given `pnts`, appends the start position, every point
    /// passed and the end position to it.
    [[nodiscard]] FollowTrackResult followTrack(int from, int toward, double offset,
                                                double distance,
                                                std::vector<Vec2>* pnts = nullptr) const;
    /// The neighbour of a switch point that a train from the neighbour `from` goes on to. None,
    /// and a log line, when there is no way on.
    [[nodiscard]] std::optional<int> getSwitchSide(int switchPoint, int from) const;

    [[nodiscard]] Vec2 position(int point) const { return trackPoints[point].position(); }
    void log(std::string_view line) const;

    std::vector<TrackPoint> trackPoints;
    /// The joints and the open ends of the blocks, ascending. Only these take markers.
    std::vector<int> connectPoints;

private:
    void addTrackPoint(const BlockPoint& point, const LevelBlock& placement, int base);
    void mergeConnectPoints();
    [[nodiscard]] std::vector<int> touchingConnectPoints() const;
    [[nodiscard]] bool isConnectable(int a, int b) const;
    void mergePoints(int a, int b);

    Log* log_;
};

}  // namespace orvanta
