/*
 * Carries out commands read line by line. The constructor fills two tables: actions, which work
 * the host and are answered with an empty object, and reports, which return the JSON to print.
 * `run` splits off each line, and `answer` looks up its first word among the actions and then the
 * reports. A `UsageError` from anywhere below becomes an `error` reply, and reading goes on.
 */
#include "drive/driver/Driver.h"

#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/driver/PngFile.h"
#include "drive/driver/TreeReport.h"

namespace orvanta {
namespace {

constexpr int mostInt = std::numeric_limits<int>::max();
constexpr double farthest = 1e9;

Vec2 readPosition(Words& words) {
    const double x = words.number(-farthest, farthest);
    const double y = words.number(-farthest, farthest);
    words.expectEnd();
    return {x, y};
}

// Reads the final argument, from 0 to `most`. Checking the end here means that a line with extra
// words throws before its caller touches the host.
int readLast(Words& words, int most) {
    const int number = words.number(0, most);
    words.expectEnd();
    return number;
}

}  // namespace

Driver::Driver(HeadlessHost& host) : host_(host) {
    addPointerActions();
    addKeyActions();
    actions_["tick"] = [this](Words& words) { tick(words); };
    actions_["focus"] = [this](Words& words) { host_.input().setActive(readLast(words, 1) == 1); };
    actions_["shot"] = [this](Words& words) { shot(words); };
    addReport("tree", [this] { return reportTree(host_.stage()); });
    addReport("events", [this] { return reportEvents(); });
}

// A second report under the same name replaces the first. One named like an action is never
// reached, because `answer` looks through the actions first.
void Driver::addReport(const std::string& command, std::function<nlohmann::json()> report) {
    reports_[command] = std::move(report);
}

void Driver::run(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // `Words` counts only spaces and tabs as blanks, so the carriage return of a CRLF line
        // would stick to the last word and make a number such as `40` bad.
        if (line.ends_with('\r')) line.pop_back();
        Words words(line);
        // Blank lines and comments get no reply, so whoever pairs replies with lines must not
        // count them.
        if (words.done() || line.starts_with('#')) continue;
        nlohmann::json reply;
        try {
            reply = answer(words);
        } catch (const UsageError& error) {
            reply = {{"error", error.what()}};
        }
        // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, where the
        // default handler would throw. `std::endl` flushes, so a program waiting at the other end
        // of a pipe gets its answer at once.
        out << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
}

nlohmann::json Driver::answer(Words& words) {
    const std::string_view command = words.next();
    if (const auto action = actions_.find(command); action != actions_.end()) {
        action->second(words);
        return nlohmann::json::object();
    }
    const auto report = reports_.find(command);
    if (report == reports_.end()) throw UsageError("unknown command: " + std::string(command));
    words.expectEnd();
    return report->second();
}

void Driver::addPointerActions() {
    Input& input = host_.input();
    actions_["move"] = [&input](Words& words) { input.pointerMove(readPosition(words)); };
    actions_["down"] = [&input](Words& words) { input.pointerDown(readPosition(words)); };
    actions_["up"] = [&input](Words& words) { input.pointerUp(readPosition(words)); };
    actions_["click"] = [this](Words& words) { host_.click(readPosition(words)); };
    actions_["menu"] = [&input](Words& words) { input.openContextMenu(readPosition(words)); };
}

void Driver::addKeyActions() {
    Input& input = host_.input();
    actions_["keydown"] = [&input](Words& words) { input.keyDown(readLast(words, mostInt)); };
    actions_["keyup"] = [&input](Words& words) { input.keyUp(readLast(words, mostInt)); };
    actions_["key"] = [&input](Words& words) {
        // Read before the key goes down, so a bad code cannot leave a key pressed.
        const int code = readLast(words, mostInt);
        input.keyDown(code);
        input.keyUp(code);
    };
    // Takes the line as it stands after one space, so further spaces are typed as well.
    actions_["type"] = [&input](Words& words) { input.type(words.rest()); };
}

// `tick 40` makes one tick of 40 milliseconds, `tick 40 25` makes 25 of them.
void Driver::tick(Words& words) {
    const int milliseconds = words.number(0, mostInt);
    const int count = words.done() ? 1 : readLast(words, mostInt);
    host_.tick(milliseconds, count);
}

void Driver::shot(Words& words) {
    if (words.done()) throw UsageError("a file name is missing");
    // The path is the rest of the line, so it may contain spaces without quotes.
    const std::string path(words.rest());
    if (!writePng(path, host_.shot())) throw UsageError("cannot write " + path);
}

nlohmann::json Driver::reportEvents() {
    const Recording recording = host_.takeRecording();
    auto links = nlohmann::json::array();
    for (const Request& link : recording.links) links.push_back(link.url);
    return {{"sounds", recording.sounds}, {"links", links}, {"log", recording.log}};
}

}  // namespace orvanta
