/*
 * Feeds small layouts to checkFairness and compares the faults it names with those expected. Every
 * layout starts from the same sound pair of crossing lines, and a case changes one number or adds
 * one thing to it. A Sight made from the headless game and the layout tells the check what the
 * player can see. The last test examines Sight by itself.
 */
#include "levelcheck/fairness/CheckFairness.h"

#include <gmock/gmock.h>

#include <functional>

#include "catalogue/layout/Layout.h"
#include "host/headless/HeadlessHost.h"
#include "shell/RailwayApp.h"

namespace orvanta::levelcheck {
namespace {

using namespace levels;

/// A line from the west along y = 280, whose square guards its crossing with one along x = 420.
struct Fixture {
    // The defaults make a layout without faults. The square is 70 before the crossing, so moving
    // it or the exit shows what the check demands.
    int cars = 3;
    int square = 350;
    int exit = 735;
    std::function<void(Layout&)> more;

    [[nodiscard]] LevelLayout build() const {
        Layout map;
        map.from(-42, 112, south).spawn(9, cars).leftOnto(280, 42).toX(square).square().toX(exit);
        map.from(588, -42, west).spawn(9, 3).leftOnto(420, 42).toY(588);
        // Runs after both lines are laid, so that additions come on top of them. It may be empty.
        if (more) more(map);
        return map.build();
    }
};

Fixture with(const char* scenery, double x, double y) {
    // Captures by value, because the function runs later in build. The name is kept as a pointer
    // and must outlive the fixture, as a literal does.
    return {.more = [=](Layout& map) { map.place(scenery, x, y); }};
}

// Runs up x = 441, 21 beside the line at x = 420, and swerves towards it and back without crossing
// it.
void layCloseLine(Layout& map) {
    Line line = map.from(588, 574, west).spawn(9, 3);
    line.rightOnto(441, 42).toY(483).shiftLeft(14).shiftRight(14).rightOnto(357, 42).toX(735);
}

TEST(CheckFairness, NamesEachFaultAndNothingElse) {
    struct Case {
        Fixture fixture;
        std::vector<std::string> faults;
    };
    // The first five cases must pass without a fault. In the later ones, a square at 490 lies
    // beyond the crossing at 420 and has nothing left to guard, while one at 105 comes too early
    // on the line to be seen in time.
    const Case cases[] = {
        {{}, {}},
        {with("obj_tunnel_01", 150, 280), {}},
        {with("obj_bridge_01", 150, 280), {}},
        {{.more = [](Layout& map) { map.herd(250, 330); }}, {}},
        {{.cars = 7}, {"appears in view"}},
        {{.exit = 714}, {"vanishes in view"}},
        {with("obj_overpass_02", 420, 280), {"meet out of plain view"}},
        {{.more = layCloseLine}, {"can touch"}},
        {{.square = 105}, {"seen too late"}},
        {{.square = 490}, {"no crossing or merge follows"}},
        {with("obj_tree_01", 350, 310), {"control is not clear of obj_tree_01"}},
        {with("obj_tree_01", 200, 280), {"obj_tree_01 covers the track"}},
        {{.more = [](Layout& map) { map.herd(150, 100); }}, {"no track inside"}},
        {{.more =
              [](Layout& map) {
                  // The herd lies over the lake, which leaves it no open ground.
                  map.place("obj_lake_01", 550, 360);
                  map.herd(550, 350);
              }},
         {"ground is open"}},
    };

    HeadlessHost host(railwayApp({}));
    for (const Case& each : cases) {
        const LevelLayout layout = each.fixture.build();
        std::vector<std::string> found;
        for (const Breach& breach : checkFairness(layout, Sight(host.runtime(), layout, {}))) {
            found.push_back(toText(breach));
        }
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& fault : each.faults)
            expected.emplace_back(testing::HasSubstr(fault));
        // Demands the same number of faults in the same order, so an extra one fails the case as
        // much as a missing one.
        EXPECT_THAT(found, testing::ElementsAreArray(expected)) << "case " << &each - cases;
    }
}

TEST(Sight, ThePanelAndALevelsOwnNotesSpoilTheView) {
    HeadlessHost host(railwayApp({}));
    // The same point is spoilt on level 1, by that level's notes, and plain on level 3.
    const Sight first(host.runtime(), {}, 1);
    const Sight third(host.runtime(), {}, 3);
    EXPECT_FALSE(first.shows({100, 80}));
    EXPECT_TRUE(third.shows({100, 80}));
    EXPECT_FALSE(third.shows({50, 10}));
    // A point under the panel is neither shown nor hidden: the two questions are not opposites,
    // and a spoilt view lies between them.
    EXPECT_FALSE(third.hides({50, 10}));
}

}  // namespace
}  // namespace orvanta::levelcheck
