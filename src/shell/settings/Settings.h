#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta {

/// What a publisher fills in; see docs/settings.md. All programs share the one record, so that one
/// file serves them all. An empty text switches its feature off.
struct Settings {
    std::string storePage;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string gameFileAddress;
    std::string downloadAddress;

    // The second game's.
    std::string moreUrl;
    std::string rateUrl;
    std::string firstPortalCaption;
    std::string firstPortalHomePage;
    std::string secondPortalCaption;
    std::string secondPortalHomePage;
    std::string portalGamePage;
    std::string trackingId;
    /// One letter or digit.
    std::string cheatKey;
};

/// The settings cannot be used. The message is one line that names the fault.
class SettingsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file that a program reads unless it is told another.
inline constexpr std::string_view defaultSettingsFile = "settings.json";

/// Reads a settings file's text. Throws `SettingsError` for malformed JSON, a value of the wrong
/// type, an unknown key and a cheat key that is none.
Settings parseSettings(std::string_view json);

}  // namespace orvanta
