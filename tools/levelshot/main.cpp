#include "autoplay/railway/Records.h"
#include "drive/driver/PngFile.h"
#include "drive/driver/ToolMain.h"
#include "gamecore/Orvanta.h"
#include "host/headless/HeadlessHost.h"
#include "levelshot/PlanView.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-levelshot RECORD OUT.png [--plan] [--size WxH] [--seed K] [--time SECONDS]\n"
    "Draws a record, level01 to level31, in mid-play or as a plan; see docs/tools.md.\n";

constexpr int tickLength = 50;

struct Order {
    int record = 0;
    std::string file;
    bool plan = false;
    double seconds = 15;
    HeadlessOptions host{.outputSize = Vec2{1440, 1120}};
};

Order readOrder(Arguments& arguments) {
    std::vector<std::string> names;
    Order order;
    while (!arguments.done()) {
        const std::string word = arguments.next();
        if (word == "--plan") {
            order.plan = true;
        } else if (word == "--size") {
            order.host.outputSize = arguments.size();
        } else if (word == "--seed") {
            order.host.seed = arguments.seed();
        } else if (word == "--time") {
            order.seconds = arguments.number(0.0, 3600.0);
        } else if (word.starts_with("--")) {
            arguments.refuse();
        } else {
            names.push_back(word);
        }
    }
    if (names.size() != 2) throw UsageError("name a record and a file");
    order.record = autoplay::recordNumber(names[0]);
    order.file = names[1];
    return order;
}

/// Answers how many of the ticks went by without a crash.
int run(HeadlessHost& host, int record, int ticks) {
    Orvanta& game = railwayDocument(host.stage()).game();
    const int levelId = autoplay::levelIdOf(record).value_or(record == 5 ? 5 : 28);
    game.levelData().levelList.at(levelId - 1) = &game.levelData().levels.at(record - 1);
    game.screens().startGame(levelId);
    game.screens().chooseSpeed(SpeedLevel::slow);
    int done = 0;
    for (; done < ticks && !game.game().trainCrashed; ++done) host.tick(tickLength);
    return done;
}

int shoot(Arguments& arguments) {
    const Order order = readOrder(arguments);
    const LevelRecord record = LevelData::makeRecord(order.record);
    if (!record.data) throw std::runtime_error(record.name + " has no layout");

    HeadlessHost host(railwayApp({}), order.host);
    if (order.plan) {
        host.stage().addChild(drawPlan(host.runtime(), *record.data));
    } else {
        const int ticks = static_cast<int>(order.seconds * 1000 / tickLength);
        HeadlessHost trial(railwayApp({}), order.host);
        run(host, order.record, run(trial, order.record, ticks + 15) - 15);
    }
    if (!writePng(order.file, host.shot())) throw std::runtime_error("cannot write " + order.file);
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-levelshot", usage, {argv + 1, argv + argc}, shoot);
}
