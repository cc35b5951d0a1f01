/*
 * Feeds scripts of text commands to a driver on a headless host and compares the JSON lines it
 * writes back. Each script gets a fresh host with one button, whose log entries carry the clock's
 * time and so reveal both clicks and ticks.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver/Driver.h"
#include "runtime/display/Shape.h"

namespace orvanta {
namespace {

/// A button that logs each press with the time.
std::shared_ptr<DisplayObject> makeButton(Runtime& runtime) {
    auto button = std::make_shared<Shape>();
    button->setName("button");
    button->fillRect({10, 10, 20, 20}, {});
    button->listen(events::pointerDown, [&platform = runtime.platform] {
        platform.log.write("press at " + std::to_string(platform.clock.milliseconds()));
    });
    return button;
}

std::string drive(const std::string& script) {
    // The output differs from the stage in size and shape, yet commands and boxes use stage units,
    // so 15 15 hits the button.
    HeadlessHost host({.stageSize = {100, 100}, .makeDocument = makeButton},
                      {.outputSize = Vec2{400, 300}});
    std::istringstream in(script);
    std::ostringstream out;
    Driver(host).run(in, out);
    return out.str();
}

TEST(Driver, AnswersEachCommandWithOneLine) {
    // The comment and the blank line get no answer. Three ticks of 20 ms make the press read 60,
    // the click at 50 50 misses, and the second "events" is empty because the first one took the
    // entries.
    EXPECT_EQ(drive("# comment\n\ntick 20 3\nclick 15 15\nclick 50 50\nevents\nevents\ntree"),
              "{}\n{}\n{}\n"
              R"({"links":[],"log":["press at 60"],"sounds":[]})"
              "\n"
              R"({"links":[],"log":[],"sounds":[]})"
              "\n"
              R"({"objects":[{"box":[10.0,10.0,20.0,20.0],"name":"button"}]})"
              "\n");
}

TEST(Driver, ABadCommandChangesNothing) {
    // The press logs the current time, so a refused tick that still moved the clock would change
    // this answer.
    const std::string probe = "click 15 15\nevents\n";
    for (const std::string bad :
         {"jump", "\xFF", "tick", "tick -1", "tick 1.5", "tick 5 x", "tick 5 2 1", "click 15",
          "click 15 15 15", "move nan 0", "focus 2", "tree x", "shot", "shot /nowhere/a.png"}) {
        const std::string out = drive(bad + '\n' + probe);
        const std::size_t end = out.find('\n');
        EXPECT_TRUE(nlohmann::json::parse(out.substr(0, end)).contains("error")) << bad;
        EXPECT_EQ(out.substr(end + 1), drive(probe)) << bad;
    }
}

}  // namespace
}  // namespace orvanta
