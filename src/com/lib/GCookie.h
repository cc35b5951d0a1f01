#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class ScriptBridge;

/// Small named values in the cookies of the page that hosts the app. Names and values may hold any
/// character. Where there is no page, it quietly keeps nothing.
class GCookie {
public:
    explicit GCookie(ScriptBridge& bridge) : bridge_(bridge) {}

    /// With 0 days the value lasts until the browser is closed.
    void set(const std::string& name, const std::string& value, int days);
    [[nodiscard]] std::optional<std::string> get(const std::string& name);
    void erase(const std::string& name);

    /// Keeps a record for a year.
    void saveVars(const std::string& ref, const nlohmann::json& record);
    /// An empty record when nothing was saved, or what is there is not JSON.
    [[nodiscard]] nlohmann::json restoreVars(const std::string& ref);

private:
    void init();
    std::optional<std::string> call(const std::string& function,
                                    const std::vector<std::string>& arguments);

    ScriptBridge& bridge_;
    bool initialized_ = false;
};

}  // namespace orvanta
