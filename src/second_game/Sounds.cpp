/*
 * Plays effects and one looping tune at a time, each behind its own switch.
 */
#include "second_game/Sounds.h"

namespace orvanta::battle {

namespace {

constexpr int tuneRepeats = 9999;

}  // namespace

void Sounds::setZvuky2(bool on) {
    zvuky2_ = on;
    // Dropping the channel first keeps playTune from taking the tune as already playing.
    stopMusic();
    if (!tune_.empty()) playTune(tune_);
}

void Sounds::fanfare() {
    if (zvuky2_) mixer_.play(mySound);
}

void Sounds::stopMusic() {
    if (myChannel_) myChannel_->stop();
    myChannel_.reset();
}

void Sounds::effect(std::string_view name) {
    if (zvuky_) mixer_.play(name);
}

void Sounds::playTune(std::string_view name) {
    if (myChannel_ && name == tune_) return;
    stopMusic();
    // The name is kept even with music off, so that switching it on can start the tune.
    tune_ = name;
    if (zvuky2_) myChannel_ = mixer_.play(name, {.loops = tuneRepeats});
}

}  // namespace orvanta::battle
