/*
 * Checks the built-in tables of track blocks and scenery through the fixture's Common object. Some
 * points are compared with known coordinates, then rules are run over the whole block list, and
 * lookups by type and name are tried with good and bad names. The totals at the end of the tests
 * change whenever a prototype is added or removed, so they have to be updated along with the
 * tables.
 */
#include <set>

#include "trackmodel/TrackFixture.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using Prototypes = TrackFixture;

TEST_F(Prototypes, BlocksHaveTheirPointsAndNeighbourOrder) {
    // Positions are relative to the block's own origin. The arc point, for instance, lies at 60
    // degrees on a radius of 42: 42 * cos 60 = 21 and 42 * sin 60 = 21 * sqrt(3).
    const struct {
        const char* name;
        int index;
        Vec2 position;
        std::vector<int> neighbours;
    } cases[] = {
        {"block_line10", 1, {7, 0}, {0}},
        {"block_arc90_60", 3, {21, 21 * std::sqrt(3)}, {2, 4}},
        {"block_s1", 3, {217.0 / 9, 49.0 / 9}, {2, 4}},
        {"block_a1", 3, {15.4, 2.8}, {2, 4}},
        {"block_s2", 10, {0, 21}, {9}},
        {"block_s3", 0, {0, 0}, {1, 11}},
        {"block_s3", 9, {63, 21}, {8, 10}},
        {"block_sCross2", 10, {0, 21}, {11, 9}},
        {"block_sCross2", 19, {63, 0}, {18, 0}},
        {"block_a4", 12, {42, 0}, {0}},
        {"block_o2", 11, {21, 21}, {12}},
    };
    for (const auto& each : cases) {
        const BlockPoint& point = com.blockData.find(each.name)->pnts.at(each.index);
        EXPECT_THAT(point, IsAt(each.position.x, each.position.y)) << each.name;
        // Vectors compare in order, so {11, 9} and {9, 11} are different results.
        EXPECT_EQ(point.indices, each.neighbours) << each.name;
    }
    EXPECT_THAT(com.blockData.find("block_a4")->connectpnts, ElementsAre(0, 9, 10, 11, 12));
    // The line runs from 0 to 7 with a margin of 9 around it: 9 + 7 + 9 = 25 wide and 9 + 9 = 18
    // high.
    EXPECT_EQ(com.blockData.find("block_line10")->showBound, (Rect{-9, -9, 25, 18}));
    EXPECT_EQ(com.blockData.find("block_line30_45")->showBound, (Rect{-2, -2, 25, 25}));
}

TEST_F(Prototypes, EveryBlockEndsOnTheGridAndNeverJoinsItself) {
    std::set<std::string> names;
    for (const BlockProto& proto : com.blockData.blockList()) {
        SCOPED_TRACE(proto.name);
        names.insert(proto.name);
        for (const int index : proto.connectpnts) {
            const BlockPoint& end = proto.pnts[index];
            // Ends must sit on multiples of 7 to within 1e-9; an end at 20.9 would be compared
            // with 21 and fail.
            EXPECT_THAT(end, IsAt(7 * std::round(end.x / 7), 7 * std::round(end.y / 7)));
        }
        EXPECT_THAT(proto.bound, IsAt(0, 0));
        build({{.name = proto.name}});
        // Points that coincide are where blocks join, so a block that met itself would leave fewer
        // points than its prototype has.
        EXPECT_EQ(points.size(), proto.pnts.size());
    }
    // A set counts a repeated name once, so a duplicate would show up as a lower number.
    EXPECT_EQ(names.size(), 38);
}

TEST_F(Prototypes, LookupGoesByTypeAndFallsBackOnlyForScenery) {
    const auto picture = [&](std::string_view name) {
        return std::get<const ObjProto*>(com.getProtoByName(BlockType::object, name))->clip;
    };
    EXPECT_EQ(picture("obj_house_2"), "ObjHouse02");
    // Names must match exactly: a padded number, other case or the name of a track block gets the
    // placeholder picture.
    for (const char* name : {"obj_house_02", "OBJ_TREE_01", "block_line30", ""}) {
        EXPECT_EQ(picture(name), "ObjMissing") << name;
    }
    EXPECT_EQ(
        std::get<const BlockProto*>(com.getProtoByName(BlockType::track, "block_line30"))->clip,
        "Track_line30");
    // For track there is no placeholder; a name that is not a block yields an empty Proto.
    EXPECT_EQ(com.getProtoByName(BlockType::track, "obj_tree_01"), Proto{});
    EXPECT_EQ(com.objData.objList().size(), 74);
    EXPECT_EQ(com.objData.hugeObjList().size(), 18);
}

}  // namespace
}  // namespace orvanta
