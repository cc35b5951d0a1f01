/*
 * Builds every record once, in number order, and points the playing order at those that belong in
 * it.
 */
#include "catalogue/LevelData.h"

#include <array>

#include "catalogue/levels/Levels.h"

namespace orvanta {
namespace {

using namespace levels;

constexpr std::array<LevelRecord (*)(), LevelData::recordCount> makers{
    level01, level02, level03, level04, level05, level06, level07, level08,
    level09, level10, level11, level12, level13, level14, level15, level16,
    level17, level18, level19, level20, level21, level22, level23, level24,
    level25, level26, level27, level28, level29, level30, level31};

constexpr bool isInPlayingOrder(int number) {
    return number != 5 && number != 30;
}

}  // namespace

LevelData::LevelData() {
    // The playing order holds pointers into this vector, so it must not reallocate while it grows.
    levels.reserve(recordCount);
    for (int number = 1; number <= recordCount; ++number) {
        levels.push_back(makeRecord(number));
        // Without 5 and 30 the list has 29 entries, and the player's level 5 is `level06`.
        if (isInPlayingOrder(number)) levelList.push_back(&levels.back());
    }
}

LevelRecord LevelData::makeRecord(int number) {
    // A number outside 1 to 31 makes `at` throw `std::out_of_range`.
    LevelRecord record = makers.at(number - 1)();
    record.name = recordName(number);
    return record;
}

std::string LevelData::recordName(int number) {
    return (number < 10 ? "level0" : "level") + std::to_string(number);
}

}  // namespace orvanta
