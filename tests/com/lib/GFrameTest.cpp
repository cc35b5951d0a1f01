/*
 * Tests the frame loop with a fake clock. Callbacks append letters to `calls`, and `tick` returns
 * the letters of one tick, so each expected string shows what ran and in which order. Most tests
 * begin with a tick that merely sets the starting point of game time.
 */
#include "com/lib/GFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/display/Stage.h"
#include "support/FakePlatform.h"

namespace orvanta {
namespace {

/// Each call leaves a letter: s a step, f the frame, P a pause and R a resumption.
class GFrameTest : public testing::Test {
public:
    // Moves the clock and the stage by the same amount. The exchange empties `calls`, but letters
    // left by calls made since the last tick are still included.
    std::string tick(int milliseconds) {
        clock.now += milliseconds;
        stage->tick(milliseconds / 1000.0);
        return std::exchange(calls, {});
    }

    std::function<void()> mark(char letter) {
        return [this, letter] { calls += letter; };
    }

    std::string calls;
    FakeClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Vec2{720, 560});
    // Declared last because it is built from the stage and the clock and its callbacks write to
    // `calls`.
    GFrame frame{*stage,
                 clock,
                 {.enterFrame = [this](double) { calls += 'f'; },
                  .fixFrame = [this](double step) { calls += step == 1.0 / 30 ? 's' : '?'; },
                  .pause = [this](bool paused) { calls += paused ? 'P' : 'R'; }}};
};

TEST_F(GFrameTest, FixedStepsRunUpToOneStepAheadOfGameTime) {
    EXPECT_EQ(tick(5000), "");
    EXPECT_EQ(frame.getFrameCount(), 1);
    EXPECT_EQ(frame.getTime(), 0);

    struct Case {
        int milliseconds;
        std::vector<int> steps;
    };
    // A step lasts 33.3 ms and runs while fixed time is behind game time. With ticks of 16 ms,
    // game time 16 needs one step, 32 none, 48 a second and 64 none.
    for (const Case& c : {Case{16, {1, 0, 1, 0}}, Case{0, {0}}, Case{100, {3}}, Case{1000, {30}}}) {
        frame.reset();
        for (const int steps : c.steps) {
            EXPECT_EQ(tick(c.milliseconds), std::string(steps, 's') + 'f') << c.milliseconds;
        }
    }
    frame.destroy();
    EXPECT_EQ(tick(100), "");
}

TEST_F(GFrameTest, APauseFreezesGameTimeAndIsNotCaughtUp) {
    tick(0);
    frame.addPermanentFrame([this](double) { calls += 'p'; });
    frame.addTimer(0.1, mark('t'));
    frame.pause(false);
    frame.pause(true);
    frame.pause(true);
    EXPECT_EQ(tick(9000), "Pp");
    frame.pause(false);
    // The 9000 ms spent paused are not made up: 100 ms give three steps, and the timer of 0.1 s
    // falls due now.
    EXPECT_EQ(tick(100), "Rpssstf");
    EXPECT_EQ(frame.getTime(), 0.1);

    frame.addPermanentFrame([this](double) { frame.pause(true); });
    // The new permanent callback replaced the old one, and pausing from it stops the steps and the
    // frame of the same tick.
    EXPECT_EQ(tick(100), "P");
    frame.addPermanentFrame({});
    frame.addTimer(0, mark('t'));
    frame.reset();
    // `reset` ended the pause and dropped the timer, so no t appears.
    EXPECT_EQ(tick(1), "Rsf");
}

TEST_F(GFrameTest, AnEndlessTimerFiresOnceForEveryDueTime) {
    tick(0);
    frame.addTimer(0.25, mark('t'), 0);
    std::vector<int> firings;
    for (const int milliseconds : {100, 100, 100, 100, 100, 1000, 249, 1}) {
        const std::string seen = tick(milliseconds);
        firings.push_back(static_cast<int>(std::count(seen.begin(), seen.end(), 't')));
    }
    // The ticks end at 100, 200, 300, 400, 500, 1500, 1749 and 1750 ms. The sixth passes 750,
    // 1000, 1250 and 1500, hence four firings.
    EXPECT_EQ(firings, (std::vector{0, 0, 1, 0, 1, 4, 0, 1}));
    EXPECT_THROW(frame.addTimer(0, mark('t'), 0), std::invalid_argument);
}

TEST_F(GFrameTest, ANewTimerTakesThePlaceOfOneThatEnded) {
    tick(0);
    const TimerId ended = frame.addTimer(0.002, mark('a'), 3);
    const TimerId endless = frame.addTimer(0.01, mark('b'), 0);
    EXPECT_EQ(tick(10), "saaabf");
    frame.addTimer(0.01, mark('c'), 0);
    frame.removeTimer(ended);
    // The c fires before the older b because it took the place of a. The id of the ended timer
    // must not remove it.
    EXPECT_EQ(tick(10), "cbf");
    frame.removeTimer(endless);
    EXPECT_EQ(tick(10), "cf");
}

TEST_F(GFrameTest, ATimerMayChangeTheTimers) {
    tick(0);
    const auto replaceAll = [this] {
        frame.resetTimer();
        for (const char letter : {'x', 'y', 'z'}) frame.addTimer(0.01, mark(letter));
    };
    frame.addTimer(0.001, replaceAll, 0);
    frame.addTimer(0.001, mark('b'));
    // `resetTimer` also drops b, which was due in the same tick, and the new timers wait for the
    // next one.
    EXPECT_EQ(tick(10), "sf");
    EXPECT_EQ(tick(10), "xyzf");
}

TEST_F(GFrameTest, MeasuresTheFrameRateOverMoreThanASecond) {
    frame.pause(true);
    // The first of these 31 ticks starts the measurement, so 990 ms have passed. One more makes
    // 1023 ms, and 31 frames in that time are about 30.3 a second.
    for (int i = 0; i <= 30; ++i) tick(33);
    EXPECT_EQ(frame.getFPS(), "0 fps");
    tick(33);
    EXPECT_EQ(frame.getFPS(), "30 fps");
}

}  // namespace
}  // namespace orvanta
