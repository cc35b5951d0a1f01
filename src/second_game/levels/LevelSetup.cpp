/*
 * Keeps the starting counts, terrain and protection of the levels in a constant table and hands
 * out its rows by reference. The lookup goes by position and does not consult the `level` column,
 * so the rows must stay in level order without gaps. A row that ends at the terrain leaves
 * `protection` empty, which `alliesMustStand` reads as false. Level 1 gives `{false, 0}` instead,
 * which is a value and not an absence.
 */
#include "second_game/levels/LevelSetup.h"

#include <array>

#include "second_game/Timeline.h"

namespace orvanta::battle {

namespace {

// clang-format off
constexpr std::array<LevelSetup, levelCount> rows{{
    // level, bases, of the player's side, of the enemies, of the player, sheep, mammoths
    { 1,  2, 1, 1, 1, 0, 0, Terrain::meadow, Protection{false, 0}},
    { 2,  3, 1, 2, 1, 0, 0, Terrain::meadow},
    { 3,  4, 1, 1, 1, 0, 0, Terrain::meadow},
    { 4,  6, 1, 1, 1, 0, 0, Terrain::meadow},
    { 5,  6, 1, 3, 1, 1, 0, Terrain::meadow},
    { 6,  5, 2, 3, 1, 1, 0, Terrain::meadow},
    { 7,  6, 1, 4, 1, 1, 0, Terrain::meadow},
    { 8,  7, 2, 3, 1, 2, 0, Terrain::meadow},
    { 9,  9, 4, 3, 1, 0, 1, Terrain::snow,   Protection{true, 3}},
    {10,  7, 1, 2, 1, 1, 1, Terrain::snow},
    {11,  4, 1, 1, 1, 1, 1, Terrain::snow},
    {12,  7, 1, 1, 1, 2, 0, Terrain::snow},
    {13,  5, 2, 3, 1, 2, 0, Terrain::steppe, Protection{true, 1}},
    {14,  6, 2, 2, 1, 3, 0, Terrain::steppe},
    {15,  7, 1, 1, 1, 3, 0, Terrain::steppe},
    {16,  7, 3, 1, 3, 3, 0, Terrain::steppe},
    {17, 10, 2, 1, 1, 3, 0, Terrain::steppe, Protection{true, 1}},
    {18, 10, 5, 3, 5, 2, 1, Terrain::steppe},
    {19,  8, 2, 2, 1, 1, 2, Terrain::meadow},
    {20,  5, 1, 2, 1, 1, 2, Terrain::meadow},
    {21,  5, 1, 4, 1, 1, 2, Terrain::meadow},
    {22,  7, 3, 3, 1, 0, 3, Terrain::snow,   Protection{true, 2}},
    {23, 10, 2, 4, 1, 0, 3, Terrain::snow},
    {24, 10, 2, 4, 1, 3, 0, Terrain::meadow, Protection{true, 1}},
    {25, 12, 5, 7, 2, 3, 0, Terrain::meadow, Protection{true, 2}},
    {26,  5, 2, 3, 1, 2, 1, Terrain::meadow, Protection{true, 1}},
}};
// clang-format on

}  // namespace

// Level 1 is index 0. Level 0 turns into a huge unsigned index, so `at` throws
// `std::out_of_range`.
const LevelSetup& levelSetup(int level) {
    return rows.at(level - 1);
}

}  // namespace orvanta::battle
