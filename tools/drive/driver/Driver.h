#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "drive/driver/Words.h"
#include "host/headless/HeadlessHost.h"

namespace orvanta {

/// Plays an app by one-line commands and answers each with one line of JSON.
class Driver {
public:
    explicit Driver(HeadlessHost& host);

    /// Adds a command without arguments that reports something; for a game's own state.
    void addReport(const std::string& command, std::function<nlohmann::json()> report);

    /// Until the input ends.
    void run(std::istream& in, std::ostream& out);

private:
    /// Reads all its arguments before it changes anything, so that a bad one changes nothing.
    using Action = std::function<void(Words&)>;

    nlohmann::json answer(Words& words);

    void addPointerActions();
    void addKeyActions();
    void tick(Words& words);
    void shot(Words& words);
    nlohmann::json reportEvents();

    HeadlessHost& host_;
    std::map<std::string, Action, std::less<>> actions_;
    std::map<std::string, std::function<nlohmann::json()>, std::less<>> reports_;
};

}  // namespace orvanta
