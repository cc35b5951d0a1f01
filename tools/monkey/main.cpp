/*
 * Sets a Monkey loose on one of two games and prints how many inputs each screen received. run
 * reads the Order and passes it to botherRailway or botherBattle, which prepare a host and give
 * letLoose a callback that names the current screen. The one seed goes to both the host and the
 * Monkey.
 */
#include <unistd.h>

#include <functional>
#include <map>

#include "drive/driver/ToolMain.h"
#include "gamecore/Orvanta.h"
#include "monkey/Monkey.h"
#include "second_game/BattleApp.h"
#include "second_game/BattleRoot.h"
#include "second_game/Timeline.h"
#include "second_game/play/Progress.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-monkey [--second-game] [--inputs N] [--seed K]\n"
    "Works a game at random, and prints on which screens it spent its inputs.\n";

/// An input that takes this long counts as a hang, and ends the program by a signal.
constexpr unsigned patienceSeconds = 120;

struct Order {
    bool secondGame = false;
    int inputs = 20'000;
    std::uint64_t seed = 1;
};

/// `inspect` is called after every input. It names the screen, and throws if something is amiss.
void letLoose(HeadlessHost& host, const Order& order, const std::function<std::string()>& inspect) {
    Monkey monkey(host, order.seed);
    std::map<std::string, int> inputsByScreen;
    // The alarm is set anew on each pass, so the limit applies to one input and its inspection,
    // not to the whole run.
    for (int input = 1; input <= order.inputs; ++input) {
        ::alarm(patienceSeconds);
        try {
            monkey.act();
            // inspect runs after the input, so an input counts towards the screen it led to.
            ++inputsByScreen[inspect()];
        } catch (const std::exception& error) {
            // The number tells how far to go again: after a failure at input 512, the same seed
            // with --inputs 512 is enough.
            throw std::runtime_error("input " + std::to_string(input) + ": " + error.what());
        }
    }
    ::alarm(0);
    // The map sorts by text, so "frame 10" is printed before "frame 2".
    for (const auto& [screen, count] : inputsByScreen) std::cout << screen << ": " << count << '\n';
}

void botherRailway(const Order& order) {
    HeadlessHost host(railwayApp({.bannerUnitId = "banner", .interstitialUnitId = "card"}),
                      {.seed = order.seed, .architecture = "ARM"});
    Orvanta& game = railwayDocument(host.stage()).game();

    // A monkey clears no real level. Every other one is cut short, the last among them.
    const auto& levels = game.levelData().levelList;
    // Steps through indexes 0, 2, 4 and so on, which takes in the last level only if the list has
    // an odd length: 31 levels end at index 30. The entries are pointers, so this changes the
    // game's own levels and must come before the first input.
    for (std::size_t i = 0; i < levels.size(); i += 2) levels[i]->totalTrains = 1;

    letLoose(host, order, [&] {
        // Both must be true or both false, so this catches a pause without its screen as well as
        // the screen without a pause.
        if (game.isPaused() != (game.gameScreen() == GameScreen::pause)) {
            throw std::runtime_error("the pause and the pause screen disagree");
        }
        return std::string(toText(game.gameScreen()));
    });
}

void botherBattle(const Order& order) {
    HeadlessHost host(battle::battleApp({.cheatKey = keys::space}), {.seed = order.seed});
    const Platform& platform = host.runtime().platform;
    // Done before the first input, on the host's own storage.
    battle::Progress(platform.storage, platform.log).open(battle::levelCount);

    const battle::BattleRoot& root = battle::battleDocument(host.stage());
    // The battle has no check of its own here; a failure shows as an exception from the input or
    // as a hang.
    letLoose(host, order, [&] { return "frame " + std::to_string(root.currentFrame()); });
}

int run(Arguments& arguments) {
    Order order;
    while (!arguments.done()) {
        const std::string word = arguments.next();
        if (word == "--second-game") {
            order.secondGame = true;
        } else if (word == "--inputs") {
            order.inputs = arguments.number(1, 1'000'000'000);
        } else if (word == "--seed") {
            order.seed = arguments.seed();
        } else {
            arguments.refuse();
        }
    }
    (order.secondGame ? botherBattle : botherRailway)(order);
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-monkey", usage, {argv + 1, argv + argc}, run);
}
