/*
 * Turns the text of a settings file into a `Settings` record and refuses the whole text at the
 * first fault. `parseSettings` parses the JSON, looks up each key in `knownKeys` to find the
 * member it fills, and checks the cheat key last. The faults it looks for leave as a
 * `SettingsError`, so a caller gets either a complete record or none.
 */
#include "shell/settings/Settings.h"

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

namespace orvanta {

namespace {

struct Key {
    std::string_view name;
    std::string Settings::*field;
};

// A new member of `Settings` needs an entry here too, or its key is refused as unknown.
constexpr std::array knownKeys{
    Key{"storePage", &Settings::storePage},
    Key{"bannerUnitId", &Settings::bannerUnitId},
    Key{"interstitialUnitId", &Settings::interstitialUnitId},
    Key{"gameFileAddress", &Settings::gameFileAddress},
    Key{"downloadAddress", &Settings::downloadAddress},
    Key{"moreUrl", &Settings::moreUrl},
    Key{"rateUrl", &Settings::rateUrl},
    Key{"firstPortalCaption", &Settings::firstPortalCaption},
    Key{"firstPortalHomePage", &Settings::firstPortalHomePage},
    Key{"secondPortalCaption", &Settings::secondPortalCaption},
    Key{"secondPortalHomePage", &Settings::secondPortalHomePage},
    Key{"portalGamePage", &Settings::portalGamePage},
    Key{"trackingId", &Settings::trackingId},
    Key{"cheatKey", &Settings::cheatKey},
};

/// In quotes and with JSON's escapes, so that no key can break the message's line.
std::string inQuotes(const std::string& name) {
    return nlohmann::json(name).dump();
}

std::string& fieldOf(Settings& settings, const std::string& name) {
    for (const Key& key : knownKeys) {
        if (key.name == name) return settings.*key.field;
    }
    throw SettingsError("unknown key " + inQuotes(name));
}

nlohmann::json parseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The library's message begins with its own error code in brackets.
        const std::string message = error.what();
        // Without a bracket `find` gives `npos`, and adding 1 wraps round to 0, which keeps the
        // whole message.
        throw SettingsError("malformed JSON:" + message.substr(message.find(']') + 1));
    }
}

void checkCheatKey(const std::string& key) {
    // The cast is needed because `std::isalnum` is undefined for a negative `char`. A letter
    // outside ASCII takes several bytes in UTF-8 and fails the size test.
    if (key.empty() || (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))))
        return;
    throw SettingsError("the value of \"cheatKey\" must be one letter or digit");
}

}  // namespace

Settings parseSettings(std::string_view json) {
    const nlohmann::json document = parseJson(json);
    if (!document.is_object()) throw SettingsError("the settings must be one JSON object");

    // A key that the file leaves out keeps its empty text.
    Settings settings;
    for (const auto& item : document.items()) {
        std::string& field = fieldOf(settings, item.key());
        if (!item.value().is_string()) {
            throw SettingsError("the value of " + inQuotes(item.key()) + " must be a string");
        }
        field = item.value().get<std::string>();
    }
    checkCheatKey(settings.cheatKey);
    return settings;
}

}  // namespace orvanta
