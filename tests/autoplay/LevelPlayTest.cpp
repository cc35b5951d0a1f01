/*
 * Plays records to their end and checks the outcome, along with the pace of the clicks in the
 * script that a play leaves behind.
 */
#include "autoplay/railway/LevelPlay.h"

#include <gmock/gmock.h>

#include <sstream>
#include <utility>

#include "autoplay/railway/Records.h"

namespace orvanta::autoplay {
namespace {

void expectOnlyUnhurriedClicks(const std::string& script) {
    std::istringstream lines(script);
    int sinceLastClick = 0;
    std::string command;
    for (int first = 0, second = 0; lines >> command >> first >> second;) {
        if (command == "tick") {
            // A tick line holds two factors: "tick 10 30" adds 300, just enough for the next
            // click.
            sinceLastClick += first * second;
            continue;
        }
        EXPECT_EQ(command, "click");
        // The exchange restarts the count, so two clicks in a row without a tick between them
        // fail.
        EXPECT_GE(std::exchange(sinceLastClick, 0), 300);
    }
    // The loop also stops at a word where a number belongs; only a script read to its end passes.
    EXPECT_TRUE(lines.eof());
}

using EveryRecord = testing::TestWithParam<int>;

TEST_P(EveryRecord, IsClearedByClicksAtAHumanRate) {
    LevelPlay play({.record = GetParam()});
    play.playOut();
    EXPECT_TRUE(play.state().levelCleared) << play.account();
    expectOnlyUnhurriedClicks(play.script());
}

INSTANTIATE_TEST_SUITE_P(LevelPlay, EveryRecord, testing::ValuesIn(allRecords()),
                         [](const auto& each) { return LevelData::recordName(each.param); });

TEST(LevelPlay, ARunLeftAloneEndsInFailure) {
    LevelPlay play({.record = 20, .handsOff = true});
    play.playOut();
    EXPECT_THAT(play.account(), testing::StartsWith("crashed"));
    play.awaitVerdict();
    EXPECT_TRUE(play.state().levelFailed);
    EXPECT_EQ(play.state().clickCount, 0);
}

}  // namespace
}  // namespace orvanta::autoplay
