#pragma once

#include <string>
#include <vector>

#include "catalogue/LevelRecord.h"

namespace orvanta {

/// The level catalogue. Play changes its records in place, and nothing of that is saved.
class LevelData {
public:
    static constexpr int recordCount = 31;

    LevelData();
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    /// A fresh record by the number in its name, 1 to `recordCount`.
    [[nodiscard]] static LevelRecord makeRecord(int number);
    [[nodiscard]] static std::string recordName(int number);

    /// Every record, `level01` first.
    std::vector<LevelRecord> levels;
    /// The playing order: the player's level N is entry N - 1. Points into `levels`.
    std::vector<LevelRecord*> levelList;
};

}  // namespace orvanta
