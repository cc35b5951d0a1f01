#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "runtime/platform/Log.h"
#include "trackmodel/Common.h"

namespace orvanta {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

/// A track model that keeps its log lines.
class TrackFixture : public testing::Test, private Log {
protected:
    static LevelBlock block(const std::string& suffix, double x, double y, double rotation = 0,
                            int sx = 1) {
        return {"block_" + suffix, BlockType::track, x, y, rotation, sx};
    }

    void build(const std::vector<LevelBlock>& blocks) { network.buildTrack(blocks, com.blockData); }

    /// Makes the network by hand, as no blocks could.
    void wire(const std::vector<BlockPoint>& points) {
        network.clear();
        network.addBlock({.pnts = points}, {});
    }

    /// 0 -- 1 -- 2 -- 3 at x = 0, 42, 84 and 126, and a branch 2 -- 4 ... 12 up to (105, -21).
    void buildFork() {
        build({block("line60", 0, 0), block("line60", 42, 0), block("line60", 84, 0),
               block("arc90_30", 84, -21)});
    }

    std::vector<std::string> logged;
    Common com{this};
    TrackNetwork& network = com.network;
    std::vector<TrackPoint>& points = network.trackPoints;

private:
    void write(std::string_view line) override { logged.emplace_back(line); }
};

}  // namespace orvanta
