// Checks level records against the rules that the game relies on, and those of fair play.
#include <vector>

#include "autoplay/railway/Records.h"
#include "catalogue/LevelData.h"
#include "catalogue/layout/LayoutError.h"
#include "drive/driver/ToolMain.h"
#include "host/headless/HeadlessHost.h"
#include "levelcheck/fairness/CheckFairness.h"
#include "levelcheck/rules/CheckLevel.h"
#include "shell/RailwayApp.h"

namespace orvanta::levelcheck {
namespace {

constexpr const char* usage =
    "Usage: orvanta-levelcheck [level01 ...]\n"
    "Names every rule that a level record breaks; see docs/tools.md.\n";

/// Prints what is wrong with a record, or that nothing is, and answers whether it is sound.
bool report(int number, Runtime& runtime) {
    const std::string name = LevelData::recordName(number);
    try {
        const LevelRecord record = LevelData::makeRecord(number);
        if (!record.data) {
            std::cout << name << ": no layout\n";
            // A record without a layout counts as a failure here and makes the exit status 1.
            return false;
        }
        const LevelLayout& layout = *record.data;
        Breaches breaches = checkLevel(layout);
        // The rules of fair play take a layout that meets all the others for granted, so they wait
        // until checkLevel finds nothing. A record with faults of both kinds shows the second kind
        // only once the first is mended.
        if (breaches.empty()) {
            breaches = checkFairness(layout, Sight(runtime, layout, autoplay::levelIdOf(number)));
        }
        for (const Breach& breach : breaches) std::cout << name << ": " << toText(breach) << '\n';
        if (breaches.empty()) std::cout << name << ": ok\n";
        return breaches.empty();
    } catch (const levels::LayoutError& error) {
        std::cout << name << ": cannot be laid out " << error.what() << '\n';
        return false;
    }
}

int check(Arguments& arguments) {
    // Keeps the order and the repeats of the command line, so a record named twice is reported
    // twice.
    std::vector<int> numbers;
    while (!arguments.done()) numbers.push_back(autoplay::recordNumber(arguments.next()));
    if (numbers.empty()) numbers = autoplay::allRecords();

    // One host serves all the records and must outlive the loop. Sight leaves its pictures unfit
    // for drawing on a screen, which does no harm as nothing is shown here.
    HeadlessHost host(railwayApp({}));
    bool sound = true;
    // With sound on the left of &&, the first failure would silence the reports on all later
    // records.
    for (const int number : numbers) sound = report(number, host.runtime()) && sound;
    return sound ? 0 : 1;
}

}  // namespace
}  // namespace orvanta::levelcheck

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-levelcheck", levelcheck::usage, {argv + 1, argv + argc},
                    levelcheck::check);
}
