/*
 * Plays one level of either game without a screen and prints the input as a script. The arguments
 * become an Order, which picks the player, and the outcome becomes the exit status: 0 for a level
 * cleared, 1 for one that was not. A missing level or a clash of flags ends in a UsageError before
 * anything is played.
 */
#include <optional>

#include "autoplay/battle/BattlePlayer.h"
#include "autoplay/railway/LevelPlay.h"
#include "autoplay/railway/Records.h"
#include "drive/driver/ToolMain.h"
#include "second_game/BattleApp.h"

namespace orvanta::autoplay {
namespace {

constexpr const char* usage =
    "Usage: orvanta-autoplay --level N [--speed 1..4] [--seed K]\n"
    "       orvanta-autoplay --second-game --level N [--seed K]\n"
    "Plays a level and prints what it did as orvanta-drive commands; see docs/tools.md.\n";

struct Order {
    bool secondGame = false;
    // Zero means that no level was given, since the flag accepts 1 and up.
    int level = 0;
    /// "slow" when there is none.
    std::optional<SpeedLevel> speed;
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
        } else if (flag == "--second-game") {
            order.secondGame = true;
        } else if (flag == "--seed") {
            order.host.seed = arguments.seed();
        } else {
            arguments.refuse();
        }
    }
    // Checked after the loop, so that the flags may come in any order.
    if (order.level == 0) throw UsageError("--level is missing");
    if (order.secondGame && order.speed) throw UsageError("the second game has no --speed");
    return order;
}

/// Prints the script, and answers whether the level was cleared.
bool playRailway(const Order& order) {
    LevelPlay play({recordAt(order.level), order.speed.value_or(SpeedLevel::slow), order.host});
    play.playOut();
    // Taken before awaitVerdict, so it tells of the game as playOut left it, while the script is
    // read after the wait.
    const std::string account = play.account();
    play.awaitVerdict();
    std::cout << play.script() << "# " << account << '\n';
    return play.state().levelCleared;
}

/// The same for the second game, whose levels open one after another.
bool playBattle(const Order& order) {
    if (order.level > battle::levelCount) throw UsageError("the second game has no such level");
    HeadlessHost host(battle::battleApp(), order.host);
    battle::BattlePlayer player(host);
    // The last result is for the level asked for, or for an earlier one that was given up.
    const bool won = player.playUpTo(order.level).back().won;
    std::cout << player.script();
    return won;
}

int play(Arguments& arguments) {
    const Order order = readOrder(arguments);
    return (order.secondGame ? playBattle(order) : playRailway(order)) ? 0 : 1;
}

}  // namespace
}  // namespace orvanta::autoplay

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-autoplay", autoplay::usage, {argv + 1, argv + argc}, autoplay::play);
}
