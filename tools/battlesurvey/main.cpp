/*
 * Plays a game without a window on a series of seeds and adds up how each level went. Each seed
 * gets a host of its own, its results are added to one row per level, and the rows are printed as
 * a Markdown table. The process's exit code then tells whether the last level was won often
 * enough.
 */
#include <array>
#include <iomanip>
#include <iostream>

#include "autoplay/battle/BattlePlayer.h"
#include "drive/driver/ToolMain.h"
#include "second_game/BattleApp.h"

namespace orvanta::battle {
namespace {

constexpr const char* usage =
    "Usage: second-game-survey [--seeds N] [--pace MILLISECONDS]\n"
    "Plays the second game through on each seed and prints a table; see docs/second-game.md.\n";

/// The share of the seeds that must win each level.
constexpr double target = 0.9;

struct Row {
    int won = 0;
    int wonAtOnce = 0;
    int mostAttempts = 0;
    double secondsOfWins = 0;

    void add(const LevelResult& result) {
        // Lost levels count towards the most attempts, but not towards the wins or the seconds, so
        // the mean time covers wins alone.
        mostAttempts = std::max(mostAttempts, result.attempts);
        if (!result.won) return;
        ++won;
        if (result.attempts == 1) ++wonAtOnce;
        secondsOfWins += result.seconds;
    }
};

using Table = std::array<Row, levelCount>;

// Seeds run from 1 upwards, so a larger survey contains the smaller one. A run with fewer results
// than levels leaves the later rows untouched.
Table playThrough(int seeds, double pace) {
    Table table;
    for (int seed = 1; seed <= seeds; ++seed) {
        HeadlessHost host(battleApp(), {.seed = static_cast<std::uint64_t>(seed)});
        const auto results = BattlePlayer(host, pace).playUpTo(levelCount);
        for (std::size_t i = 0; i < results.size(); ++i) table.at(i).add(results[i]);
    }
    return table;
}

// The times are printed as whole seconds. Dividing by at least 1 makes a level that was never won
// show 0.
void print(const Table& table) {
    std::cout << "| level | won | at the first attempt | most attempts | seconds to a win |\n"
              << "|--:|--:|--:|--:|--:|\n"
              << std::fixed << std::setprecision(0);
    int level = 0;
    for (const Row& row : table) {
        std::cout << "| " << ++level << " | " << row.won << " | " << row.wonAtOnce << " | "
                  << row.mostAttempts << " | " << row.secondsOfWins / std::max(row.won, 1)
                  << " |\n";
    }
}

// Returns 0 if the last level reaches the target and 1 otherwise: with 10 seeds it needs 9 wins.
int survey(Arguments& arguments) {
    int seeds = 10;
    double pace = BattlePlayer::usualPace;
    while (!arguments.done()) {
        const std::string flag = arguments.next();
        if (flag == "--seeds") {
            seeds = arguments.number(1, 10000);
        } else if (flag == "--pace") {
            // The flag is in milliseconds and the player's pace in seconds, so 250 becomes 0.25.
            pace = arguments.number(100, 60000) / 1000.0;
        } else {
            arguments.refuse();
        }
    }
    const Table table = playThrough(seeds, pace);
    print(table);
    // A seed that gives up a level never reaches the later ones, so the last is won least often.
    return table.back().won >= seeds * target ? 0 : 1;
}

}  // namespace
}  // namespace orvanta::battle

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("second-game-survey", battle::usage, {argv + 1, argv + argc}, battle::survey);
}
