#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvanta {

/// The high-score table. There is no service to ask for one, so it stays empty unless it is given
/// one.
struct HighScores {
    struct Entry {
        std::string name;
        int score = 0;
    };

    void getHighScores() {
        if (!hiScoresLoading) hiScoresUpdated = true;
    }

    void hiScoresReceiver(std::vector<Entry> scores) {
        hiScores = std::move(scores);
        hiScoresUpdated = true;
        hiScoresLoading = false;
    }

    std::vector<Entry> hiScores;
    /// The screen has yet to show it.
    bool hiScoresUpdated = false;
    bool hiScoresLoading = false;
};

}  // namespace orvanta
