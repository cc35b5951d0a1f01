#pragma once

#include <string>
#include <string_view>

#include "host/headless/HeadlessHost.h"

namespace orvanta {

/// Works a host, and writes down what it did as the commands that make a `Driver` do the same.
class Script {
public:
    explicit Script(HeadlessHost& host) : host_(host) {}

    void tick(int milliseconds, int count = 1);
    // The pointer goes to whole units of the stage, which a line of text repeats exactly.
    void move(Vec2 position) { host_.input().pointerMove(note("move", position)); }
    void down(Vec2 position) { host_.input().pointerDown(note("down", position)); }
    void up(Vec2 position) { host_.input().pointerUp(note("up", position)); }
    void click(Vec2 position) { host_.click(note("click", position)); }

    /// One command a line.
    [[nodiscard]] std::string text() const { return lines_ + waitingLine(); }

private:
    Vec2 note(std::string_view command, Vec2 position);
    void endWaiting();
    [[nodiscard]] std::string waitingLine() const;

    HeadlessHost& host_;
    std::string lines_;
    /// The ticks of one length since the last line, which make one command.
    int tickLength_ = 0;
    int ticks_ = 0;
};

}  // namespace orvanta
