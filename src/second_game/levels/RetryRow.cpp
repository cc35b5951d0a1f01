/*
 * Looks up the counts for retrying a level by position in a constant table, so the rows must stay
 * in level order. Shorter rows leave the last fields empty: level 7 gives neither `aktPocUser` nor
 * `protection`, and level 6 gives only the former.
 */
#include "second_game/levels/RetryRow.h"

#include <array>

#include "second_game/Timeline.h"

namespace orvanta::battle {

namespace {

// clang-format off
constexpr std::array<RetryRow, levelCount> rows{{
    // level, bases, of the player's side, of the enemies, of the player
    { 1,  2, 1, 1},
    { 2,  3, 1, 2},
    { 3,  4, 1, 1},
    { 4,  6, 1, 1},
    { 5,  6, 1, 3},
    { 6,  5, 2, 3, 1},
    { 7,  6, 1, 4},
    { 8,  7, 2, 3},
    { 9,  9, 4, 3},
    {10,  7, 1, 2},
    {11,  4, 1, 1},
    {12,  7, 1, 1, 1},
    {13,  5, 2, 3, 1, Protection{true, 1}},
    {14,  6, 1, 3, 1},
    {15,  7, 1, 1, 1},
    {16,  7, 3, 1, 3},
    {17, 10, 2, 1, 1, Protection{true, 1}},
    {18, 10, 5, 3, 5},
    {19,  8, 2, 2, 1},
    {20,  5, 1, 2, 1},
    {21,  5, 1, 4, 1},
    {22,  7, 3, 3, 1, Protection{true, 2}},
    {23, 10, 1, 5, 1},
    {24, 10, 1, 4, 1},
    {25, 12, 4, 8, 2, Protection{true, 2}},
    {26,  5, 2, 3, 1, Protection{true, 1}},
}};
// clang-format on

}  // namespace

// Throws `std::out_of_range` for a level outside the table.
const RetryRow& retryRow(int level) {
    return rows.at(level - 1);
}

}  // namespace orvanta::battle
