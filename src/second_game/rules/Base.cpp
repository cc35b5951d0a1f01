/*
 * Grows a base's stock tick by tick, settles arriving soldiers and applies the spell's halving.
 */
#include "second_game/rules/Base.h"

namespace orvanta::battle {

namespace {

int halfRoundedUp(int count) {
    return (count + 1) / 2;
}

}  // namespace

void Base::cycle(double growth) {
    if (!running() || zasoba >= capacity) return;
    produkcia += growth / ticksPerSoldier;
    if (produkcia < vyprodukovane + 1) return;
    ++vyprodukovane;
    ++zasoba;
}

void Base::receive(Team soldier) {
    if (areFriends(team, soldier)) {
        ++zasoba;
    } else if (zasoba > 0) {
        --zasoba;
    } else {
        team = soldier;
        zasoba = 1;
    }
}

void Base::halve() {
    zasoba = halfRoundedUp(zasoba);
    // The stock is already halved here: 9 becomes 5, and both counters fall by 3, so the part-made
    // soldier between them is kept.
    produkcia -= halfRoundedUp(zasoba);
    vyprodukovane -= halfRoundedUp(zasoba);
}

}  // namespace orvanta::battle
