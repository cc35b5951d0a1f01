/*
 * Picks the rule for a level's waves from a table of level ranges. A row covers the levels after
 * the previous row's `lastLevel` up to its own, so the rows must stay in ascending order.
 */
#include "second_game/levels/WaveRule.h"

#include <algorithm>
#include <array>

namespace orvanta::battle {

namespace {

constexpr HerdRule none{};
// It has no slots, because `Waves::place` draws for each of these animals itself.
constexpr HerdRule afresh{Placing::drawnAfresh, 0};
constexpr HerdRule together{Placing::together, 1};
constexpr HerdRule oneSlot{Placing::bySlot, 1};
constexpr HerdRule twoSlots{Placing::bySlot, 2};
constexpr HerdRule threeSlots{Placing::bySlot, 3};

// clang-format off
constexpr std::array<WaveRule, 15> rules{{
    // up to level, sheep, mammoths, resets the kills
    { 2, none,       none},
    { 3, none,       none, false},
    { 4, none,       none},
    { 5, afresh,     none},
    { 7, together,   none},
    { 8, twoSlots,   none},
    { 9, none,       together},
    {11, oneSlot,    together},
    {13, twoSlots,   none},
    {17, threeSlots, none},
    {18, twoSlots,   together},
    {21, oneSlot,    twoSlots},
    {23, none,       threeSlots},
    {25, threeSlots, none},
    {26, none,       none, false},
}};
// clang-format on

}  // namespace

// Level 6 passes the rows up to 5 and takes the one up to 7. The search ends before the last row,
// which thus serves as the fallback for higher levels.
const WaveRule& waveRule(int level) {
    return *std::find_if(rules.begin(), rules.end() - 1,
                         [level](const WaveRule& rule) { return level <= rule.lastLevel; });
}

}  // namespace orvanta::battle
