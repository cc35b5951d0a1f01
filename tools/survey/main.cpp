/*
 * Prints a table of how often levels end as they should, one row for each record and one column
 * for each way of playing. The arguments become an Order, each cell runs a full set of trials, and
 * the result of every cell feeds the exit code. Accounts of surprising runs are gathered along the
 * way and printed after the table, so they do not break it up.
 */
#include <array>
#include <cmath>

#include "autoplay/railway/Records.h"
#include "drive/driver/ToolMain.h"
#include "survey/Trials.h"

namespace orvanta::autoplay {
namespace {

constexpr const char* usage =
    "Usage: orvanta-survey [level01 ...] [--seeds N] [--first-seed K] [--jobs N] [--why]\n"
    "Tabulates how often levels fail alone and are cleared by the player; see docs/tools.md.\n";

/// A way of playing, and the share of its runs that must end as they should.
struct Column {
    const char* title;
    SpeedLevel speed;
    bool handsOff;
    int leastPercent;
};

// The heading and the rows both walk this array, so a new entry adds a complete column.
constexpr std::array<Column, 4> columns{{
    {"no clicks, slow: fails", SpeedLevel::slow, true, 90},
    {"no clicks, express: fails", SpeedLevel::express, true, 90},
    {"slow: cleared (mean clicks)", SpeedLevel::slow, false, 90},
    {"express: cleared (mean clicks)", SpeedLevel::express, false, 60},
}};

struct Order {
    std::vector<int> records;
    Trials trials;
    bool why = false;
};

Order readOrder(Arguments& arguments) {
    Order order;
    while (!arguments.done()) {
        const std::string word = arguments.next();
        if (word == "--seeds") {
            // At least one run, because printCell divides by their number.
            order.trials.seeds = arguments.number(1, 100'000);
        } else if (word == "--first-seed") {
            order.trials.firstSeed = arguments.seed();
        } else if (word == "--jobs") {
            // At least one worker, or Trials::run would count endings that were never played.
            order.trials.jobs = arguments.number(1, 256);
        } else if (word == "--why") {
            order.why = true;
        } else if (word.starts_with("--")) {
            arguments.refuse();
        } else {
            order.records.push_back(recordNumber(word));
        }
    }
    // Naming no record means surveying them all.
    if (order.records.empty()) order.records = allRecords();
    return order;
}

void printHead() {
    std::cout << "| record | level |";
    for (const Column& column : columns) std::cout << ' ' << column.title << " |";
    std::cout << "\n|---|---|";
    for (std::size_t i = 0; i < columns.size(); ++i) std::cout << "---|";
    std::cout << '\n';
}

/// Answers whether the figure is good enough; one that is not is printed in bold.
bool printCell(const Column& column, const Tally& tally) {
    // For a hands-off column the good runs are those that were not cleared.
    const int good = column.handsOff ? tally.runs - tally.cleared : tally.cleared;
    // Whole-number division rounds down, so 44 good runs of 49 count as 89 percent and miss a bar
    // of 90.
    const int percent = 100 * good / tally.runs;
    const bool enough = percent >= column.leastPercent;
    const char* mark = enough ? "" : "**";
    std::cout << ' ' << mark << percent << '%' << mark;
    // The mean covers cleared runs only, and there is none to give when nothing was cleared. The
    // factor 1.0 keeps the fraction for lround.
    if (!column.handsOff && tally.cleared > 0) {
        std::cout << " (" << std::lround(1.0 * tally.clicks / tally.cleared) << ')';
    }
    std::cout << " |";
    return enough;
}

int survey(Arguments& arguments) {
    const Order order = readOrder(arguments);
    // Turns false at the first shortfall that counts and stays so. The loop calls printCell before
    // it looks at this flag, so later cells are still printed.
    bool proven = true;
    std::string notes;
    printHead();
    for (const int record : order.records) {
        const std::string name = LevelData::recordName(record);
        // Empty for a record that belongs to no level, which shows as a dash and cannot fail the
        // survey.
        const std::optional<int> levelId = levelIdOf(record);
        std::cout << "| " << name << " | " << (levelId ? std::to_string(*levelId) : "-") << " |";
        for (const Column& column : columns) {
            const Tally tally = order.trials.run(
                {.record = record, .speed = column.speed, .handsOff = column.handsOff});
            // The records that no player can reach need only be winnable.
            proven = (printCell(column, tally) || !levelId) && proven;
            // Gathered whether or not `--why` was given; the option only decides if they are
            // printed.
            for (const std::string& surprise : tally.surprises) {
                notes.append("- " + name + ", ").append(getTrainSpeedText(column.speed));
                notes.append(", " + surprise + "\n");
            }
        }
        // Flushes, so each finished row can be seen while the next one is still being played.
        std::cout << std::endl;
    }
    if (order.why) std::cout << '\n' << notes;
    // A nonzero code tells a calling script that some level missed its share.
    return proven ? 0 : 1;
}

}  // namespace
}  // namespace orvanta::autoplay

int main(int argc, char** argv) {
    using namespace orvanta;
    // Skips the program's own name, so the survey sees only its arguments.
    return toolMain("orvanta-survey", autoplay::usage, {argv + 1, argv + argc}, autoplay::survey);
}
