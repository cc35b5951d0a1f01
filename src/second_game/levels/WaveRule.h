#pragma once

#include <cstdint>

namespace orvanta::battle {

/// How a wave finds the places of one species.
enum class Placing : std::uint8_t {
    /// None is made.
    none,
    /// All take the first slot's points, by one draw.
    together,
    /// All take the first slot's points, each by a draw of its own, and are alive at once.
    drawnAfresh,
    /// Each takes its own slot's points by the next draw, as far as the slots go.
    bySlot,
};

struct HerdRule {
    Placing placing = Placing::none;
    int slots = 0;
};

/// How the levels up to `lastLevel` place a wave. It draws once for each slot, sheep first.
struct WaveRule {
    int lastLevel = 0;
    HerdRule sheep;
    HerdRule mammoths;
    bool resetsKills = true;
};

const WaveRule& waveRule(int level);

}  // namespace orvanta::battle
