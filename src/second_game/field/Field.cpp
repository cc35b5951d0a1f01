/*
 * Ties the rules' battlefield to the clips that show it. Base i is always drawn by castle i, so
 * both lists are walked with one index. A level is laid out with its bases stopped, `start` sets
 * them running, and each `cycle` lets the commanders order, steps the battlefield and then
 * redraws. Changes made between ticks, such as orders and halvings, redraw at once.
 */
#include "second_game/field/Field.h"

#include <algorithm>
#include <string>

#include "second_game/field/Animal.h"
#include "second_game/field/Ornaments.h"
#include "second_game/levels/Layout.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/rules/Difficulty.h"

namespace orvanta::battle {

namespace {

constexpr int mostBases = 12;

}  // namespace

Field::Field(Clip& document, Runtime& runtime)
    : pictures_(runtime.pictures),
      random_(runtime.random),
      plocha_(document.child("plocha")),
      gulicka_(document.child("gulicka")),
      troops_(document.child("troops"), runtime.pictures) {
    // Fixes the two lowest depths; the herd inserts its animals at depth 2, just above them.
    document.setChildIndex(plocha_, 0);
    document.setChildIndex(gulicka_, 1);
    for (int number = 1; number <= mostBases; ++number) {
        // Clip `ul1` becomes castle 0, and so on up to `ul12` as castle 11.
        castles_.emplace_back(document.child("ul" + std::to_string(number)), runtime.fonts);
    }
}

bool Field::running() const {
    const auto& bases = battlefield_.bases;
    // False also when there are no bases, as before the first layout.
    return std::any_of(bases.begin(), bases.end(), [](const Base& base) { return base.running(); });
}

std::optional<BaseIndex> Field::findBase(const Rect& box, bool (*accepts)(const Base&)) const {
    for (BaseIndex i = 0; i < battlefield_.bases.size(); ++i) {
        // Castles past the last base are never asked, and where hit areas overlap the lower index
        // wins.
        if (accepts(battlefield_.bases[i]) && castles_[i].hitBox().overlaps(box)) return i;
    }
    return std::nullopt;
}

void Field::showTerrain(int level) {
    plocha_.gotoAndStop(static_cast<int>(levelSetup(level).terrain));
    strewOrnaments(gulicka_, pictures_, level);
}

void Field::layOut(int level) {
    // Replaces the whole battlefield, so nothing of the last level's marches carries over.
    battlefield_ = {.bases = layoutOf(level).bases,
                    .enemyGrowth = difficulty::enemyGrowth.at(level)};
    // A level may use fewer than twelve castles, so those left over must not stay in sight.
    for (Castle& castle : castles_) castle.hide();
    for (BaseIndex i = 0; i < battlefield_.bases.size(); ++i) {
        // `at` throws if a layout has more bases than there are castles.
        castles_.at(i).place(battlefield_.bases[i]);
        castles_[i].setPointedAt(battlefield_.bases[i].team == Team::player);
    }
    commanders_.clear();
    for (const Team team : {Team::red, Team::violet, Team::black, Team::ally}) {
        // Only teams that hold a base at the start get a commander; the player's team is not in
        // the list.
        if (battlefield_.basesOf(team) > 0) commanders_.emplace_back(team, level);
    }
    show();
}

void Field::start() {
    for (Base& base : battlefield_.bases) base.typ = BaseState::running;
    for (Castle& castle : castles_) castle.setPointedAt(false);
}

void Field::restBases() {
    for (Base& base : battlefield_.bases) base.typ = BaseState::stopped;
    // Cuts short any dust still rising. Unlike `stopBases`, this leaves the soldiers alone.
    for (Castle& castle : castles_) castle.rest();
}

void Field::stopBases() {
    for (BaseIndex i = 0; i < battlefield_.bases.size(); ++i) {
        battlefield_.bases[i].typ = BaseState::stopped;
        battlefield_.zmaz(i);
    }
    show();
}

void Field::cycle() {
    for (Commander& commander : commanders_) commander.step(battlefield_, random_);
    battlefield_.step();
    show();
}

bool Field::fight(Animal& animal) {
    // Checked before a soldier is taken, so that none is spent on an animal that is dead or not
    // yet awake.
    if (!animal.alive()) return false;
    const auto place = battlefield_.takeSoldierIn(animal.hitBox());
    if (!place) return false;
    troops_.showClash(*place);
    // The soldier is gone even if the animal survives: a mammoth uses up six.
    return animal.hit();
}

void Field::send(BaseIndex from, BaseIndex to) {
    battlefield_.send(from, to);
    show();
}

void Field::halve(BaseIndex base) {
    battlefield_.bases.at(base).halve();
    show();
}

void Field::highlight(std::optional<BaseIndex> first, std::optional<BaseIndex> second) {
    for (BaseIndex i = 0; i < castles_.size(); ++i) {
        // An empty optional equals no index, so two empty ones clear all the rings.
        castles_[i].setHighlighted(i == first || i == second);
    }
}

void Field::show() {
    for (BaseIndex i = 0; i < battlefield_.bases.size(); ++i)
        castles_[i].show(battlefield_.bases[i]);
    troops_.show(battlefield_.soldiers);
}

}  // namespace orvanta::battle
