#pragma once

#include <cstdint>

#include "host/headless/HeadlessHost.h"
#include "host/headless/NullRenderer.h"
#include "runtime/math/Random.h"

namespace orvanta {

/// Works an app at random: presses, drags, keys, text, focus changes, resizes and uneven ticks.
class Monkey {
public:
    Monkey(HeadlessHost& host, std::uint64_t seed) : host_(host), random_(seed) {}

    /// One input.
    void act();

private:
    void click();
    void drag();
    void strayPointer();
    void pressKey();
    void type();
    void changeFocus();
    void tick();
    void wait();
    void draw();

    /// On the stage or a little beside it.
    Vec2 anywhere();
    /// Half the time on a control, or the menus would take most of the run to get through.
    Vec2 target();

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[random_.below(static_cast<int>(choices.size()))];
    }

    HeadlessHost& host_;
    Random random_;
    NullRenderer renderer_;
};

}  // namespace orvanta
