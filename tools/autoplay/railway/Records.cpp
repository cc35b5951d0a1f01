/*
 * Translates between record names, record numbers and places in the playing order. The lookups by
 * name and by level try each record in turn, and throw when none fits.
 */
#include "autoplay/railway/Records.h"

#include <numeric>

#include "catalogue/LevelData.h"

namespace orvanta::autoplay {

std::vector<int> allRecords() {
    std::vector<int> numbers(LevelData::recordCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

int recordNumber(std::string_view name) {
    for (const int number : allRecords()) {
        if (LevelData::recordName(number) == name) return number;
    }
    throw UsageError("no record is called " + std::string(name));
}

int recordAt(int levelId) {
    for (const int number : allRecords()) {
        if (levelIdOf(number) == levelId) return number;
    }
    throw UsageError("there is no level " + std::to_string(levelId));
}

std::optional<int> levelIdOf(int record) {
    static const LevelData catalogue;
    for (std::size_t i = 0; i < catalogue.levelList.size(); ++i) {
        // Entries are matched by address, so both sides must come from this same catalogue. A
        // record number out of range makes `at` throw.
        if (catalogue.levelList[i] == &catalogue.levels.at(record - 1)) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

}  // namespace orvanta::autoplay
