/*
 * Picks one random action for each call of act() and carries it out on the headless host. A
 * weighted table chooses the action, and the pointer actions get most of their positions from
 * target(), which favours controls. Time passes only in the actions that tick the host, so several
 * inputs may arrive between two ticks. All choices come from the one random_, so adding or
 * removing a draw changes everything that follows for a given seed.
 */
#include "monkey/Monkey.h"

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "host/headless/ShownObjects.h"

namespace orvanta {
namespace {

constexpr int longestTick = 60'000;

// Escape is listed twice, so it comes up in 2 of 16 picks and each other entry in 1.
constexpr std::array keyCodes{keys::escape,
                              keys::escape,
                              keys::backspace,
                              keys::forwardDelete,
                              keys::enter,
                              keys::left,
                              keys::right,
                              keys::home,
                              keys::end,
                              keys::space,
                              int{'A'},
                              int{'C'},
                              int{'V'},
                              int{'X'},
                              -1,
                              70'000};
constexpr std::array texts{"a",    "Anne O'Neil", " ",    "<b>&amp;",
                           "火车", "\xff\xc3",    "\n\t", "far more than a name field takes"};
constexpr std::array outputSizes{Vec2{1, 1}, Vec2{720, 560}, Vec2{2532, 1170}, Vec2{1, 2000},
                                 Vec2{3840, 2160}};

}  // namespace

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    // The weights add up to 1000, so each is a share in thousandths: 5 for draw is one input in
    // 200.
    static constexpr std::array<Habit, 9> habits{{
        {220, &Monkey::click},
        {150, &Monkey::drag},
        {80, &Monkey::strayPointer},
        {50, &Monkey::pressKey},
        {30, &Monkey::type},
        {40, &Monkey::changeFocus},
        {300, &Monkey::tick},
        {125, &Monkey::wait},
        {5, &Monkey::draw},
    }};
    constexpr int total = std::accumulate(habits.begin(), habits.end(), 0,
                                          [](int sum, Habit habit) { return sum + habit.weight; });

    // Walks down the table until the roll falls below zero. A roll of 230 leaves 10 after click,
    // then -140 after drag, so drag is chosen.
    int roll = random_.below(total);
    for (const Habit& habit : habits) {
        roll -= habit.weight;
        if (roll >= 0) continue;
        (this->*habit.action)();
        break;
    }
    // Nothing here uses the recording, so it is taken and dropped after each input.
    host_.takeRecording();
}

void Monkey::click() {
    host_.click(target());
}

void Monkey::drag() {
    const Vec2 from = target();
    const Vec2 to = target();
    host_.input().pointerDown(from);
    host_.input().pointerMove(to);
    // Half the drags let time pass while the pointer is held; the others press, move and release
    // within one moment.
    if (random_.below(2) == 0) tick();
    host_.input().pointerUp(to);
}

/// Half a gesture, as when a finger slips off the screen.
void Monkey::strayPointer() {
    Input& input = host_.input();
    switch (random_.below(5)) {
        case 0: input.pointerDown(target()); break;
        case 1: input.pointerUp(target()); break;
        case 2: input.pointerLeave(); break;
        case 3: input.openContextMenu(anywhere()); break;
        default: input.pointerMove(target()); break;
    }
}

void Monkey::pressKey() {
    const int code = pick(keyCodes);
    const bool control = random_.below(4) == 0;
    host_.input().keyDown(code, control);
    // One key in four is left down, so a later press of the same code may come without a release
    // between.
    if (random_.below(4) != 0) host_.input().keyUp(code, control);
}

void Monkey::type() {
    host_.input().type(pick(texts));
}

void Monkey::changeFocus() {
    host_.input().setActive(random_.below(4) != 0);
}

/// Every order of magnitude from 0 ms to a minute is as likely as any other.
void Monkey::tick() {
    // A draw of 0 gives 0 ms, one of 0.5 gives 244 ms, and one close to 1 gives 60'000 ms. The 1
    // is added and taken off again so that the range can start at 0.
    host_.tick(std::lround(std::pow(longestTick + 1, random_.next())) - 1);
}

void Monkey::wait() {
    host_.tick(33, 1 + random_.below(30));
}

void Monkey::draw() {
    // A new size stays until the next change, which comes in about one input in 2000.
    if (random_.below(10) == 0) host_.stage().setOutputSize(pick(outputSizes));
    host_.stage().render(renderer_);
}

Vec2 Monkey::anywhere() {
    const Vec2 size = host_.stage().size();
    // The factor runs from -0.1 to 1.1, so on a stage 720 wide x lies between -72 and 792.
    return {size.x * (1.2 * random_.next() - 0.1), size.y * (1.2 * random_.next() - 0.1)};
}

Vec2 Monkey::target() {
    if (random_.below(2) != 0) return anywhere();
    // Gathered afresh each time, since the last input may have changed what is shown. An object
    // counts as a control if it has the hand cursor; where there is none, any point will do.
    std::vector<DisplayObject*> controls = shownWithin(host_.stage());
    std::erase_if(controls, [](const DisplayObject* object) { return !object->handCursor(); });
    return controls.empty() ? anywhere() : pick(controls)->stageBounds().centre();
}

}  // namespace orvanta
