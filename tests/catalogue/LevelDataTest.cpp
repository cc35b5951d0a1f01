/*
 * Compares the level catalogue with a table of expected rows. For one row at a time, the
 * parameterised test builds the record of that number, lets `rowOf` boil its markers and blocks
 * down to a `Row`, and compares the two. It then checks landmarks, block counts and the position
 * of every marker and block. The remaining tests build the whole catalogue and look at what no
 * single row can show: how widely scenery is spread, a total of flags, and the playing order.
 */
#include "catalogue/LevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "trackmodel/ObjData.h"

namespace orvanta {
namespace {

/// What a level asks of the player and offers. The texts follow the order of the markers.
struct Row {
    // Counted from 1, so record n is found at `levels[n - 1]`.
    int number = 0;
    int totalTrains = 0;
    // True for `AirplaneKind::normal` alone; any other value of `airplane` reads as false.
    bool flyOver = false;
    // Markers whose `spd` is `norm`. Those with `zero` go to `stopSquares`, and a marker without
    // `spd` counts in neither.
    int goSquares = 0;
    int stopSquares = 0;
    int hiddenSwitches = 0;
    int turnBacks = 0;
    int herds = 0;
    std::string switches;  ///< The `turnSwitch` of each visible switch.
    std::string starts;    ///< The vehicles of each start train, with a + for `startDir`.
    std::string spawns;    ///< gap(vehicles)

    // Compares the texts too, so the same markers in another order make a row unequal.
    friend bool operator==(const Row& a, const Row& b) = default;
    // GoogleTest prints both rows through this when they differ, which shows the differing field
    // by name.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << LevelData::recordName(row.number) << ": trains " << row.totalTrains
                   << ", fly-over " << row.flyOver << ", squares " << row.goSquares << '/'
                   << row.stopSquares << ", hidden " << row.hiddenSwitches << ", turn-backs "
                   << row.turnBacks << ", herds " << row.herds << ", switches [" << row.switches
                   << "], starts [" << row.starts << "], spawns [" << row.spawns << ']';
    }
};

// clang-format off
const Row rows[] = {
    { 1,  6, false, 2, 0, 0, 0, 1, "",   "",         "16-20(5-7) 17-20(4-5)"},
    { 2, 10, false, 0, 0, 0, 0, 2, "0",  "",         "14-17(3) 5(3)"},
    { 3, 20, false, 2, 0, 2, 0, 2, "",   "",         "11-15(2-4) 7-13(2-5) 14-18(2-4) 9-17(2-5)"},
    { 4, 13, false, 2, 0, 0, 0, 3, "",   "",         "9-16(3) 11-12(3)"},
    { 5, 20, false, 3, 0, 1, 0, 2, "",   "",         "18-22(5) 14-17(5) 16-24(3)"},
    { 6, 18, false, 4, 0, 0, 0, 2, "",   "",         "11-17(2-3) 12-20(2-3) 14-26(4) 14-20(4)"},
    { 7, 20, false, 2, 0, 2, 0, 2, "",   "",         "8(3-4) 25-29(3) 23-28(3)"},
    { 8,  8, false, 2, 0, 2, 0, 1, "",   "",         "14-18(2-5) 13-25(3-4) 22-28(3-4)"},
    { 9, 20, false, 3, 0, 0, 0, 2, "",   "3+ 6+",    "20-25(3)"},
    {10, 13, false, 6, 0, 0, 0, 1, "",   "3 5+",     "20-30(3) 25-30(3)"},
    {11, 24, false, 3, 0, 0, 0, 1, "1",  "",         "9-18(3-4) 7-14(2-4) 10-15(2-3)"},
    {12, 24, false, 3, 0, 1, 0, 3, "",   "",         "12-18(3-4) 14-20(3-4) 22-26(2) 25-30(2)"},
    {13, 12, false, 2, 0, 0, 8, 0, "",   "3 3 3+ 3", "20-22(2-3) 30-33(7)"},
    {14, 24, false, 3, 0, 2, 0, 0, "",   "",         "12-18(3-6) 15-20(3) 18-24(3)"},
    {15, 12, false, 2, 0, 0, 0, 2, "01", "",         "14(3)"},
    {16, 20, true,  4, 0, 0, 0, 2, "",   "",         "20-26(4) 22-27(3) 19-25(3-4) 17-25(3)"},
    {17, 20, false, 3, 0, 3, 0, 2, "",   "",         "15-20(2-3) 20-30(2-4) 10-20(2-4) 15-25(2-4)"},
    {18, 30, false, 3, 0, 2, 0, 1, "",   "",         "14-16(3) 16-22(3-4) 16-20(3-4)"},
    {19, 30, false, 3, 0, 2, 0, 0, "",   "",         "17-19(2-3) 20-24(2-3) 24-28(2-3)"},
    {20, 35, true,  0, 4, 3, 0, 0, "",   "",         "15-30(2-3) 25-30(2-3) 16-26(2-4) 20-30(2-3)"},
    {21, 24, false, 3, 0, 1, 0, 0, "",   "",         "16-19(3-4) 17-23(3-4) 19-24(3-4)"},
    {22, 26, false, 2, 0, 3, 0, 2, "",   "",         "13-18(3-4) 15-24(2-3) 18-24(2-3)"},
    {23, 26, false, 3, 0, 0, 0, 0, "",   "",         "11-17(3) 12-15(3-4) 14-22(3) 35-45(3)"},
    {24, 26, true,  3, 0, 0, 0, 2, "",   "",         "12-22(3) 17-25(3-4) 15-20(3-4)"},
    {25, 34, false, 4, 0, 0, 0, 0, "",   "",         "12-22(3) 10-15(3) 12-18(3) 15-22(3)"},
    {26, 34, true,  3, 0, 0, 0, 0, "",   "",         "19-23(3-4) 18-28(3) 13-20(3-4) 14-16(3-4)"},
    {27, 25, false, 4, 0, 1, 0, 0, "",   "",         "11-14(3) 8-15(3)"},
    {28, 35, false, 5, 0, 0, 0, 0, "",   "",         "12-16(2-3) 15-21(3-4) 12-21(3-4) 16-24(3-4) 19-27(3-4)"},
    {29, 25, true,  5, 0, 0, 0, 1, "",   "",         "18-28(3-4) 19-23(3)"},
    {30, 60, false, 3, 0, 0, 0, 0, "01", "",         "5-16(3-5) 16-20(3) 3-20(3-4) 5-25(3-4)"},
    {31, 30, false, 0, 3, 1, 0, 7, "",   "",         "22-28(3) 24-32(3) 15-18(4-5) 20-25(3)"},
};
// clang-format on

/// The scenery that belongs to these records and to no others.
const std::map<std::string, std::set<int>> landmarks{
    {"obj_chimney_01", {14}},    {"obj_west_01", {14, 25}},
    {"obj_west_02", {14, 25}},   {"obj_westcity_01", {14, 25}},
    {"obj_tree_08", {18}},       {"obj_godzilla_01", {20}},
    {"obj_godzilla_02", {20}},   {"obj_pagoda_01", {20}},
    {"obj_starwars_01", {21}},   {"obj_crop_01", {22}},
    {"obj_iday_01", {22}},       {"obj_easter_01", {23, 28}},
    {"obj_easter_02", {23, 28}}, {"obj_liberty_01", {24}},
    {"obj_cactus_01", {25}},     {"obj_cactus_02", {25}},
    {"obj_cactus_03", {25}},     {"obj_camp_01", {25}},
    {"obj_pyramid_01", {26}},    {"obj_sfinx_01", {26}},
    {"obj_tunnel_02", {27}},     {"obj_star_01", {31}},
    {"obj_2011", {31}},          {"obj_missing", {}},
    {"obj_cow_01", {}}};

// These blocks are counted as herds, left out of the scenery count and held to a smaller area than
// other blocks.
constexpr std::string_view herdName = "obj_marker_cow";

// Matches the whole name. The result of `count_if` is cast because the counters of `Row` are plain
// ints.
int countOf(const LevelLayout& layout, std::string_view name) {
    return static_cast<int>(
        std::count_if(layout.blocks.begin(), layout.blocks.end(),
                      [&](const LevelBlock& block) { return block.name == name; }));
}

// Equal bounds shrink to one number: 14 and 17 give "14-17", while 3 and 3 give "3". That is how
// record 2 comes to read "14-17(3)".
std::string rangeText(int least, int most) {
    return least == most ? std::to_string(least)
                         : std::to_string(least) + "-" + std::to_string(most);
}

// Puts the space before a word and only when text is already there, so a list has no stray space
// at either end and an empty list stays "".
void appendWord(std::string& text, const std::string& word) {
    if (!text.empty()) text += ' ';
    text += word;
}

// Herds are counted among the blocks, everything else among the markers in layout order. Two start
// markers of length 3 and 6, both with `startDir`, give "3+ 6+" as in record 9. The tests on a
// marker are independent of each other, so one marker can add to several fields.
Row rowOf(int number, const LevelRecord& record, const LevelLayout& layout) {
    // Fills the first three members; the rest keep their defaults of 0 and "", from which the loop
    // counts up.
    Row row{number, record.totalTrains, record.airplane == AirplaneKind::normal};
    row.herds = countOf(layout, herdName);
    for (const LevelMarker& marker : layout.markers) {
        // An empty `spd` equals neither setting, so no separate check for a value is needed.
        if (marker.spd == SpeedSetting::norm) ++row.goSquares;
        if (marker.spd == SpeedSetting::zero) ++row.stopSquares;
        if (marker.hideSwitch) ++row.hiddenSwitches;
        if (marker.turnBack) ++row.turnBacks;
        // One digit per visible switch, without spaces: "01" means the first has `turnSwitch` off
        // and the second has it on.
        if (marker.isVisibleSwitch()) row.switches += marker.turnSwitch ? '1' : '0';
        if (marker.start) {
            appendWord(row.starts, std::to_string(marker.startLen) + (marker.startDir ? "+" : ""));
        }
        if (marker.spawn) {
            appendWord(row.spawns, rangeText(marker.spawnMinDist, marker.spawnMaxDist) + "(" +
                                       rangeText(marker.spawnMinLen, marker.spawnMaxLen) + ")");
        }
    }
    return row;
}

// Both ends belong to the range. It is a named function so that `EXPECT_PRED3` can print the value
// and both limits when it fails.
bool isBetween(double value, double least, double most) {
    return least <= value && value <= most;
}

void expectMarkerInRange(const LevelMarker& marker) {
    // The checks below do not say which marker they look at, so its position is added to their
    // failure messages.
    SCOPED_TRACE(testing::Message() << "marker at " << marker.x << ", " << marker.y);
    EXPECT_PRED3(isBetween, marker.x, -63, 735);
    EXPECT_PRED3(isBetween, marker.y, -42, 588);
    // A hidden switch may not carry `turnSwitch`. `rowOf` would not show it, since it notes the
    // flag for visible switches alone.
    EXPECT_FALSE(marker.hideSwitch && marker.turnSwitch);
    EXPECT_FALSE(marker.closed || marker.halfSpd);
    // `spd` must have a value exactly when both flags are set; with one flag alone it has to be
    // empty.
    EXPECT_EQ(marker.normSpd && marker.zeroSpd, marker.spd.has_value());
}

void expectBlockInRange(const LevelBlock& block) {
    SCOPED_TRACE(testing::Message() << block.name << " at " << block.x << ", " << block.y);
    // Starts with the widest area, the one for scenery. The two lines below replace it for track
    // and for herds, and the herd test comes last so that the name outranks the type.
    Rect area = Rect::between({-164, -162}, {735, 737.5});
    if (block.type == BlockType::track) area = Rect::between({-63, -63}, {735, 588});
    if (block.name == herdName) area = Rect::between({65, 28}, {635, 486});
    EXPECT_PRED3(isBetween, block.x, area.x, area.right());
    EXPECT_PRED3(isBetween, block.y, area.y, area.bottom());
    // Needed beside the next check, because the remainder of -45 by 45 is a negative zero, which
    // equals 0 and would pass.
    EXPECT_GE(block.rotation, 0);
    // Leaves multiples of 45: 90 has remainder 0, while 30 keeps 30 and fails. There is no upper
    // limit here.
    EXPECT_EQ(std::fmod(block.rotation, 45), 0);
}

// Adds nothing to the base class; it gives the suite its name and makes a `Row` the parameter of
// each test.
class Record : public testing::TestWithParam<Row> {};

TEST_P(Record, MatchesItsRow) {
    const Row& row = GetParam();
    const LevelRecord record = LevelData::makeRecord(row.number);
    // Must stop the test, not just note a failure, because the next line dereferences `data`.
    ASSERT_TRUE(record.data) << "no layout";
    const LevelLayout& layout = *record.data;

    EXPECT_EQ(rowOf(row.number, record, layout), row);
    // Works in both directions: a landmark has to be present in its own records and absent from
    // the rest. Record 14 needs "obj_west_01" and must not have "obj_tree_08". A name with an
    // empty set, such as "obj_missing", may appear in no record.
    for (const auto& [name, records] : landmarks) {
        EXPECT_EQ(countOf(layout, name) > 0, records.contains(row.number)) << name;
    }
    // The loop above asks only whether a landmark is there; this one is counted exactly.
    EXPECT_EQ(countOf(layout, "obj_star_01"), row.number == 31 ? 14 : 0);

    // `ssize` is signed like the result of `count_if`, so the subtraction below does not mix
    // signed and unsigned numbers.
    const auto placements = std::ssize(layout.blocks);
    const auto track =
        std::count_if(layout.blocks.begin(), layout.blocks.end(),
                      [](const auto& block) { return block.type == BlockType::track; });
    // Whatever is neither track nor a herd marker counts as scenery.
    const auto scenery = placements - track - countOf(layout, herdName);
    EXPECT_PRED3(isBetween, placements, 63, 132);
    EXPECT_PRED3(isBetween, track, 25, 104);
    EXPECT_PRED3(isBetween, scenery, 15, 102);
    for (const LevelMarker& marker : layout.markers) expectMarkerInRange(marker);
    for (const LevelBlock& block : layout.blocks) expectBlockInRange(block);
}

// Names each test after its record instead of its index in the table. GoogleTest needs these names
// to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Catalogue, Record, testing::ValuesIn(rows), [](const auto& instance) {
    return LevelData::recordName(instance.param.number);
});

TEST(LevelData, PlacesEveryOtherKindOfSceneryInThreeRecordsOrMore) {
    const LevelData catalogue;
    std::map<std::string_view, int> records;
    for (const LevelRecord& record : catalogue.levels) {
        ASSERT_TRUE(record.data) << record.name << " has no layout";
        // A set, so that a record adds 1 for a name however many blocks of that kind it places.
        std::set<std::string_view> placed;
        for (const LevelBlock& block : record.data->blocks) placed.insert(block.name);
        for (const std::string_view name : placed) ++records[name];
    }
    const ObjData scenery;
    for (const ObjProto& proto : scenery.objList()) {
        // Landmarks have their exact records checked above and may appear in fewer than three. The
        // map has no transparent comparator, so the name is turned into a `std::string` for the
        // lookup.
        if (landmarks.contains(std::string(proto.name))) continue;
        // The `[]` yields 0 for a kind that was not placed at all, so such a kind fails here and
        // is not passed over.
        EXPECT_GE(records[proto.name], 3) << proto.name;
    }
}

TEST(LevelData, FifteenSpeedSquaresNoteTurnSwitch) {
    const LevelData catalogue;
    int noted = 0;
    for (const LevelRecord& record : catalogue.levels) {
        ASSERT_TRUE(record.data) << record.name << " has no layout";
        // `marker.spd` is tested for having a value, whichever setting it holds. The sum runs over
        // the whole catalogue, not per record.
        noted += static_cast<int>(std::count_if(
            record.data->markers.begin(), record.data->markers.end(),
            [](const LevelMarker& marker) { return marker.spd && marker.turnSwitch; }));
    }
    EXPECT_EQ(noted, 15);
}

TEST(LevelData, PlayingOrderLeavesOutTwoRecordsAndCopiesNone) {
    const LevelData catalogue;
    ASSERT_EQ(catalogue.levelList.size(), 29);
    // Position and number both count from 1. The pairs sit at the gaps: position 4 holds record 4
    // but position 5 holds 6, and position 28 holds 29 but position 29 holds 31.
    for (const auto& [position, number] : {std::pair{1, 1}, {4, 4}, {5, 6}, {28, 29}, {29, 31}}) {
        // Compares addresses, so an entry must point at the record inside `levels`; an equal copy
        // would fail.
        EXPECT_EQ(catalogue.levelList[position - 1], &catalogue.levels[number - 1]);
    }
    EXPECT_EQ(catalogue.levelList[4]->name, "level06");
}

}  // namespace
}  // namespace orvanta
