/*
 * Draws one record into a PNG file, as a plan or as a scene in mid-play. shoot has readOrder turn
 * the arguments into an Order, then hands its Attempt to planOf or sceneOf. Either one runs a
 * headless host and returns its shot, so the file is not touched until the picture is complete.
 */
#include "autoplay/railway/LevelPlay.h"
#include "autoplay/railway/Records.h"
#include "drive/driver/PngFile.h"
#include "drive/driver/ToolMain.h"
#include "levelshot/PlanView.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-levelshot RECORD OUT.png [--plan] [--size WxH]\n"
    "                         [--speed 1..4] [--seed K] [--time SECONDS]\n"
    "Draws a record, level01 to level31, in mid-play or as a plan; see docs/tools.md.\n";

struct Order {
    std::string file;
    bool plan = false;
    double seconds = 30;
    // This size holds unless --size replaces it. The record is still unset here; readOrder fills
    // it in from the first name.
    autoplay::Attempt attempt{.host = {.outputSize = Vec2{1440, 1120}}};
};

Order readOrder(Arguments& arguments) {
    std::vector<std::string> names;
    Order order;
    while (!arguments.done()) {
        const std::string word = arguments.next();
        if (word == "--plan") {
            order.plan = true;
        } else if (word == "--size") {
            order.attempt.host.outputSize = arguments.size();
        } else if (word == "--seed") {
            order.attempt.host.seed = arguments.seed();
        } else if (word == "--speed") {
            order.attempt.speed = autoplay::readSpeed(arguments);
        } else if (word == "--time") {
            order.seconds = arguments.number(0.0, 3600.0);
        } else if (word.starts_with("--")) {
            arguments.refuse();
        } else {
            names.push_back(word);
        }
    }
    // Counted after the loop, so options may stand before, between or after the two names.
    if (names.size() != 2) throw UsageError("name a record and a file");
    order.attempt.record = autoplay::recordNumber(names[0]);
    order.file = names[1];
    return order;
}

Bitmap planOf(const autoplay::Attempt& attempt) {
    const LevelRecord record = LevelData::makeRecord(attempt.record);
    // drawPlan takes the layout by reference, so a record without one has to stop here.
    if (!record.data) throw std::runtime_error(record.name + " has no layout");
    HeadlessHost host(railwayApp({}), attempt.host);
    host.stage().addChild(
        drawPlan(host.runtime(), *record.data, autoplay::levelIdOf(attempt.record)));
    return host.shot();
}

/// If the run ends sooner than that, shows the moment before.
Bitmap sceneOf(const autoplay::Attempt& attempt, double seconds) {
    constexpr double moment = 0.3;
    // The trial finds out how long the run lasts, and a second play of the same attempt stops 0.3
    // s short of that. With 30 s asked for, the trial aims at 30.3 s; if it ends at 12 s, the
    // picture is taken at 11.7 s. This relies on an attempt playing out the same way twice.
    autoplay::LevelPlay trial(attempt);
    trial.playFor(seconds + moment);
    autoplay::LevelPlay play(attempt);
    play.playFor(trial.seconds() - moment);
    std::cout << trial.account() << '\n';
    return play.host().shot();
}

int shoot(Arguments& arguments) {
    const Order order = readOrder(arguments);
    const Bitmap picture =
        order.plan ? planOf(order.attempt) : sceneOf(order.attempt, order.seconds);
    if (!writePng(order.file, picture)) throw std::runtime_error("cannot write " + order.file);
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-levelshot", usage, {argv + 1, argv + argc}, shoot);
}
