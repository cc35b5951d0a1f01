// Checks level records against the rules that the track model and the game rely on.
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/LevelData.h"
#include "catalogue/layout/LayoutError.h"
#include "levelcheck/rules/CheckLevel.h"

namespace {

using namespace orvanta;

/// Prints what is wrong with a record, or that nothing is, and answers whether it is sound.
bool report(int number) {
    const std::string name = LevelData::recordName(number);
    try {
        // A LayoutError thrown from here on fails this record alone, and main goes on to the next.
        const LevelRecord record = LevelData::makeRecord(number);
        if (!record.data) {
            std::cout << name << ": no layout\n";
            // Having no layout breaks no rule, so the record counts as sound.
            return true;
        }
        const std::vector<levelcheck::Breach> breaches = levelcheck::checkLevel(*record.data);
        for (const levelcheck::Breach& breach : breaches) {
            std::cout << name << ": " << toText(breach) << '\n';
        }
        if (breaches.empty()) std::cout << name << ": ok\n";
        return breaches.empty();
    } catch (const levels::LayoutError& error) {
        std::cout << name << ": cannot be laid out " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> names(argv + 1, argv + argc);
    // Starts with all the names given and loses each one that matches a record, so whatever
    // remains is unknown.
    std::vector<std::string> unknown = names;
    std::vector<int> numbers;
    for (int number = 1; number <= LevelData::recordCount; ++number) {
        // No names means every record. Otherwise erase takes out all copies of a name, so one
        // given twice is checked once, and records are checked in number order whatever the order
        // of the arguments.
        if (names.empty() || std::erase(unknown, LevelData::recordName(number)) > 0) {
            numbers.push_back(number);
        }
    }
    // Comes before any checking, so a single wrong name ends the run with status 2 and no reports.
    if (!unknown.empty()) {
        std::cerr << "orvanta-levelcheck: no record is called " << unknown.front() << '\n'
                  << "usage: orvanta-levelcheck [level01 ...]\n";
        return 2;
    }

    bool sound = true;
    // The call stands to the left of &&, so later records are still reported after one has failed.
    for (const int number : numbers) sound = report(number) && sound;
    return sound ? 0 : 1;
}
