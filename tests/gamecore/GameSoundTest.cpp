/*
 * Plays effects through a sound object separate from the game's own and reads back which
 * recordings the host heard. It covers the quiet time between repeats and the presence of each
 * recording.
 */
#include "gamecore/GameSound.h"

#include <gmock/gmock.h>
#include <set>

#include "support/PlayedGame.h"

namespace orvanta {

namespace {

/// A `GameSound` of its own on the game's runtime.
struct Sound : testing::Test, PlayedGame {
    // Lets the game start, then discards what it played, since reading the sounds also empties the
    // record.
    Sound() {
        wait(1);
        sounds();
    }

    Runtime& runtime = host.runtime();
    GFrame frame{host.stage(), runtime.platform.clock};
    GSoundSimple gsound{runtime.mixer, runtime.timers, runtime.platform.clock};
    GameSound sound{gsound, frame, runtime.random};
};

TEST_F(Sound, ARunOfCrashesIsHeardOnceBecauseEachRequestRenewsTheQuiet) {
    // Each wait counts from the request before it. The third comes 2.1 s after the crash that was
    // heard but 1.1 s after the refused one, and stays silent; a gap of 1.3 s is enough.
    for (const auto& [after, heard] :
         {std::pair{10.0, true}, {1.0, false}, {1.1, false}, {1.3, true}}) {
        wait(after);
        sound.playSfx(Sfx::crash);
        EXPECT_EQ(!sounds().empty(), heard) << after;
    }
}

// The mixer throws for a recording that is missing.
TEST_F(Sound, EveryRecordingOfEveryEffectExistsAndGetsItsTurn) {
    for (int round = 0; round < 60; ++round) {
        // Outlasts the quiet time, so no effect is held back by its own last round.
        wait(1.3);
        for (int sfx = 0; sfx <= static_cast<int>(Sfx::airplaneNcc703); ++sfx)
            sound.playSfx(static_cast<Sfx>(sfx));
    }
    const std::vector<std::string> heard = sounds();
    // The set drops repeats, leaving the number of different recordings.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 23U);
}

}  // namespace

}  // namespace orvanta
