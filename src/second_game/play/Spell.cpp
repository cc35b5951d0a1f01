/*
 * Fills a gauge from the fights, arms the spell when the full gauge is pressed and halves the base
 * it strikes. The frame of skumavka_ is itself the record of a full gauge, since tekTyp1_ goes
 * back to 0 as frame 7 is shown. charge fills, cycle notices the full amount, skumavkaDown arms
 * and spellDown strikes.
 */
#include "second_game/play/Spell.h"

#include <algorithm>
#include <cmath>

#include "second_game/Sounds.h"
#include "second_game/field/Field.h"

namespace orvanta::battle {

namespace {

constexpr int emptyFrame = 1;
constexpr int fullFrame = 7;
/// The spell's other frames are the stroke.
constexpr int aimingFrame = 1;

}  // namespace

Spell::Spell(Clip& document, Field& field, Sounds& sounds)
    : field_(field),
      sounds_(sounds),
      skumavka_(document.child("skumavka")),
      spell_(document.child("spell")) {
    skumavka_.listen(events::pointerDown, [this] { skumavkaDown(); });
    spell_.setFrameScript(spell_.frameCount(), [this] {
        spell_.gotoAndStop(aimingFrame);
        spell_.setVisible(false);
    });
}

bool Spell::gaugeFull() const {
    return skumavka_.currentFrame() == fullFrame;
}

void Spell::reset() {
    spellActive_ = false;
    tekTyp1_ = 0;
    spell_.setVisible(false);
    if (!gaugeFull()) skumavka_.gotoAndStop(emptyFrame);
}

void Spell::charge(double amount) {
    if (gaugeFull()) return;
    tekTyp1_ = std::min(tekTyp1_ + amount, full);
    const auto marks = static_cast<int>(std::lround(tekTyp1_ / full * (fullFrame - emptyFrame)));
    // A charge of 0.6 gives 3 marks and frame 4. The cap matters at 1.15, which rounds to 6 marks:
    // frame 7 would count as full too early.
    skumavka_.gotoAndStop(std::min(emptyFrame + marks, fullFrame - 1));
}

void Spell::cycle(Vec2 pointer) {
    // Exact comparison works because charge clamps with min, which yields full itself.
    if (tekTyp1_ == full) {
        tekTyp1_ = 0;
        skumavka_.gotoAndStop(fullFrame);
    }
    if (spellActive_) aim(pointer);
    skumavka_.child("armed").setVisible(spellActive_);
}

void Spell::skumavkaDown() {
    if (gaugeFull()) spellActive_ = true;
}

void Spell::spellDown(Vec2 pointer) {
    if (!spellActive_) return;
    // A finger comes down without having moved there first.
    aim(pointer);
    const auto struck = field_.findBase(spell_.stageBounds(), [](const Base& base) {
        return base.running() && !onPlayersSide(base.team);
    });
    // A miss leaves the spell armed.
    if (!struck) return;

    tekTyp1_ = 0;
    skumavka_.gotoAndStop(emptyFrame);
    spell_.setPosition(field_.battlefield().bases[*struck].pos);
    spell_.play();
    sounds_.lightning();
    // While armed, the spell is aimed on each tick, which would pull the stroke back to its first
    // frame.
    spellActive_ = false;
    field_.halve(*struck);
}

void Spell::aim(Vec2 pointer) {
    spell_.gotoAndStop(aimingFrame);
    spell_.setVisible(true);
    spell_.setPosition(pointer);
}

}  // namespace orvanta::battle
