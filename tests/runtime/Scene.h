#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"
#include "runtime/display/Shape.h"

namespace orvanta {

/// An empty stage of 200 by 100, and a list for handlers to write down what reached them.
class Scene : public testing::Test {
protected:
    static Shape& addBox(Container& parent, const Rect& rect, Colour colour = {}) {
        auto& shape = parent.addNew<Shape>();
        shape.fillRect(rect, colour);
        return shape;
    }

    template <class E>
    void record(EventDispatcher& object, EventType<E> type, const std::string& what) {
        object.listen(type, [this, what] { heard.push_back(what); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    HeadlessHost host{
        App{.stageSize = {200, 100}, .pack = "railway", .fonts = {{"GUIFont"}, {"Courier"}}}};
    Stage& stage = host.stage();
    Input& input = host.input();
};

}  // namespace orvanta
