/*
 * Draws the soldiers on the road with a pool of clips that grows to the largest crowd so far and
 * is then reused. A figure isn't tied to one soldier: each call deals them out afresh.
 */
#include "second_game/field/Troops.h"

#include <algorithm>

#include "second_game/field/TeamLook.h"

namespace orvanta::battle {

namespace {

constexpr int stridesPerTeam = 2;
constexpr int ticksPerStride = 5;

}  // namespace

void Troops::show(const std::vector<Soldier>& soldiers) {
    std::vector<const Soldier*> marching;
    for (const Soldier& soldier : soldiers) {
        if (soldier.onTheRoad()) marching.push_back(&soldier);
    }
    // Figures lie in the order they were added, so sorting by height puts soldiers lower on the
    // stage in front.
    std::stable_sort(marching.begin(), marching.end(),
                     [](const Soldier* a, const Soldier* b) { return a->pos.y < b->pos.y; });
    while (figures_.size() < marching.size()) {
        figures_.push_back(&ranks_.addChild(pictures_.create("Soldier")));
    }

    for (std::size_t i = 0; i < figures_.size(); ++i) {
        Clip& figure = *figures_[i];
        // Hides the figures left over from a larger crowd.
        figure.setVisible(i < marching.size());
        if (!figure.visible()) continue;
        const Soldier& soldier = *marching[i];
        const int stride = soldier.ticksMarched / ticksPerStride % stridesPerTeam;
        // At 7 ticks the stride is 7 / 5 % 2 = 1, so a team with frame 2 shows 2 * 2 - 1 = 3; its
        // other stride is frame 4.
        figure.gotoAndStop(frameOfTeam(soldier.team) * stridesPerTeam - stride);
        figure.setPosition(soldier.pos);
        figure.setScale({soldier.goal.x < soldier.pos.x ? -1.0 : 1.0, 1});
    }
}

void Troops::showClash(Vec2 place) {
    Clip& clash = clashes_.addChild(pictures_.create("Clash"));
    clash.setPosition(place);
    // The clash removes itself on its last frame, so nothing else keeps track of it.
    clash.setFrameScript(clash.frameCount(), [&clash] { clash.removeFromParent(); });
    clash.play();
}

}  // namespace orvanta::battle
