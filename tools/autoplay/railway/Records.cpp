#include "autoplay/railway/Records.h"

#include "catalogue/LevelData.h"

namespace orvanta::autoplay {

int recordNumber(std::string_view name) {
    for (int number = 1; number <= LevelData::recordCount; ++number) {
        if (LevelData::recordName(number) == name) return number;
    }
    throw UsageError("no record is called " + std::string(name));
}

int recordAt(int levelId) {
    for (int number = 1; number <= LevelData::recordCount; ++number) {
        if (levelIdOf(number) == levelId) return number;
    }
    throw UsageError("there is no level " + std::to_string(levelId));
}

std::optional<int> levelIdOf(int record) {
    static const LevelData catalogue;
    for (std::size_t i = 0; i < catalogue.levelList.size(); ++i) {
        if (catalogue.levelList[i] == &catalogue.levels.at(record - 1)) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

}  // namespace orvanta::autoplay
