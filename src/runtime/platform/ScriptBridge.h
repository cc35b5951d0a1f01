#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta {

class ScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The web page that hosts the app. Both operations throw `ScriptError` when they fail.
class ScriptBridge {
public:
    virtual ~ScriptBridge() = default;

    virtual void run(const std::string& script) = 0;
    /// Calls a global function of the page. The arguments reach it as values, never as script text.
    virtual std::optional<std::string> call(const std::string& function,
                                            const std::vector<std::string>& arguments) = 0;
};

/// The bridge of an app that no page hosts.
class AbsentScriptBridge final : public ScriptBridge {
public:
    void run(const std::string& /*script*/) override { throw noPage(); }
    std::optional<std::string> call(const std::string& /*function*/,
                                    const std::vector<std::string>& /*arguments*/) override {
        throw noPage();
    }

private:
    static ScriptError noPage() { return ScriptError("no page hosts the app"); }
};

}  // namespace orvanta
