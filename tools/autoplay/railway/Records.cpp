#include "autoplay/railway/Records.h"

#include "catalogue/LevelData.h"
#include "drive/driver/Words.h"

namespace orvanta::autoplay {

int recordNumber(std::string_view name) {
    for (int number = 1; number <= LevelData::recordCount; ++number) {
        if (LevelData::recordName(number) == name) return number;
    }
    throw UsageError("no record is called " + std::string(name));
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
