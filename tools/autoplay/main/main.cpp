#include "autoplay/railway/LevelPlay.h"
#include "autoplay/railway/Records.h"
#include "drive/driver/ToolMain.h"

namespace orvanta::autoplay {
namespace {

constexpr const char* usage =
    "Usage: orvanta-autoplay --level N [--speed 1..4] [--seed K]\n"
    "Plays a level and prints what it did as orvanta-drive commands; see docs/tools.md.\n";

struct Order {
    int level = 0;
    SpeedLevel speed = SpeedLevel::slow;
    HeadlessOptions host;
};

Order readOrder(Arguments& arguments) {
    Order order;
    while (!arguments.done()) {
        const std::string flag = arguments.next();
        if (flag == "--level") {
            order.level = arguments.number(1, std::numeric_limits<int>::max());
        } else if (flag == "--speed") {
            order.speed = readSpeed(arguments);
        } else if (flag == "--seed") {
            order.host.seed = arguments.seed();
        } else {
            arguments.refuse();
        }
    }
    if (order.level == 0) throw UsageError("--level is missing");
    return order;
}

/// Prints the script, and answers whether the level was cleared.
bool playRailway(const Order& order) {
    LevelPlay play({recordAt(order.level), order.speed, order.host});
    play.playOut();
    const std::string account = play.account();
    play.awaitVerdict();
    std::cout << play.script() << "# " << account << '\n';
    return play.state().levelCleared;
}

int play(Arguments& arguments) {
    return playRailway(readOrder(arguments)) ? 0 : 1;
}

}  // namespace
}  // namespace orvanta::autoplay

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-autoplay", autoplay::usage, {argv + 1, argv + argc}, autoplay::play);
}
