#pragma once

#include "runtime/display/Clip.h"

namespace orvanta::battle {

class Field;
class Sounds;

/// The lightning that halves a base's stock, and the gauge that has to be filled for it.
class Spell {
public:
    static constexpr double full = 1.2;

    Spell(Clip& document, Field& field, Sounds& sounds);

    [[nodiscard]] bool spellActive() const { return spellActive_; }
    [[nodiscard]] bool gaugeFull() const;

    /// Disarms the spell and pours away a charge that has not filled the gauge.
    void reset();
    /// Adds to the gauge, which stops at exactly `full`.
    void charge(double amount);
    /// One running tick: notices a full gauge, and has an armed spell follow the pointer.
    void cycle(Vec2 pointer);

    /// A press on the gauge: arms the spell if it is full.
    void skumavkaDown();
    /// A press with the spell: strikes the first base under it that is not on the player's side.
    void spellDown(Vec2 pointer);

private:
    void aim(Vec2 pointer);

    Field& field_;
    Sounds& sounds_;
    /// "Test tube": the gauge.
    Clip& skumavka_;
    Clip& spell_;
    /// "Liquid of type 1": the gauge's fill.
    double tekTyp1_ = 0;
    bool spellActive_ = false;
};

}  // namespace orvanta::battle
