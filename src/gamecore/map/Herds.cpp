/*
 * Fills the map with herds, moves the cows, and takes away those that trains hit. The list and the
 * cow layer share the cows: one that is hit leaves the layer but stays in the list until
 * removeCows, so alive() is asked before a cow is moved or tested. Herds also keeps the cow counts
 * in the game state up to date.
 */
#include "gamecore/map/Herds.h"

#include "runtime/display/Shape.h"

namespace orvanta {

namespace {

constexpr int cowsPerHerd = 4;
constexpr double mooChance = 0.33;
constexpr LineStyle circleLine{.width = 1, .colour = {0x444444, 0.5}};

std::shared_ptr<Shape> buildRadiusClip(Vec2 center) {
    auto circle = std::make_shared<Shape>();
    // Drawn at the herd's centre in map coordinates, so the circle stays put while the cows walk.
    circle->strokeCircle(center, CowState::herdRadius, circleLine);
    circle->setVisible(false);
    return circle;
}

}  // namespace

void Herds::resetCows(std::span<const Vec2> centers) {
    removeCows();
    for (const Vec2 center : centers) addCowGroup(center);
    game_.totalCows = static_cast<int>(cows_.size());
    // Three centres give 3 * 4 = 12 cows, so cowsSaved starts at 12 and falls by one with each
    // hit.
    game_.cowsSaved = game_.totalCows;
}

void Herds::removeCows() {
    // The counts in the game state are left as they are; resetCows sets them afresh.
    cows_.clear();
    layers_.cowLayer.removeChildren();
    layers_.cowRadiusLayer.removeChildren();
}

void Herds::updateCows(double dt) {
    for (const auto& cow : cows_) {
        if (cow->alive()) cow->update(frame_.getTime(), dt, random_);
    }
}

void Herds::cowHitFrame(std::span<const Train> trains) {
    for (const auto& cow : cows_) {
        // Skipping cows already removed keeps a hit from being counted twice.
        if (!cow->alive() || !cow->checkHitCow(trains)) continue;
        sound_.playSfx(Sfx::cowHit);
        marks_.playEffect(InkEffect::cowHit, cow->pos());
        cow->removeCow();
        --game_.cowsSaved;
    }
}

void Herds::addCowGroup(Vec2 center) {
    // The herd shares one circle, so pointing at any of its cows shows the same one.
    const std::shared_ptr<Shape> circle = buildRadiusClip(center);
    layers_.cowRadiusLayer.addChild(circle);
    for (int i = 0; i < cowsPerHerd; ++i) addCow(center, circle);
}

void Herds::addCow(Vec2 center, const std::shared_ptr<DisplayObject>& radiusClip) {
    const CowState state(center, frame_.getTime(), random_);
    Cow& cow = layers_.cowLayer.addChild(
        cows_.emplace_back(std::make_shared<Cow>(pictures_, state, radiusClip)));
    cow.listen(events::pointerDown, [this, &cow] { clickCow(cow); });
}

void Herds::clickCow(Cow& cow) {
    sound_.playSfx(random_.next() < mooChance ? Sfx::cowMoo : Sfx::cowBell);
    cow.startle(frame_.getTime(), random_);
}

}  // namespace orvanta
