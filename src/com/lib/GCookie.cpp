#include "com/lib/GCookie.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/platform/ScriptBridge.h"

namespace orvanta {

namespace {

constexpr const char* recordSuffix = "_params";
constexpr int recordDays = 365;

// The text is split before it is decoded, so that an encoded ";" or "=" divides nothing. A cookie
// that cannot be decoded hides no other.
constexpr const char* functionGetCookie = R"js(
if (!("zub_getCookie" in document)) {
    window.zub_getCookie = function (name) {
        for (const piece of document.cookie.split(";")) {
            const cookie = /^ *([^=]*)=(.*)$/s.exec(piece);
            try {
                if (cookie && decodeURIComponent(cookie[1]) === name) {
                    return decodeURIComponent(cookie[2]);
                }
            } catch (malformed) {
                continue;
            }
        }
        return null;
    };
})js";

// Only what would not come back as it is gets encoded, so that plain values stay plain. Browsers
// drop spaces at the ends. The days arrive as text, and "0" is true.
constexpr const char* functionSetCookie = R"js(
if (!("zub_setCookie" in document)) {
    window.zub_setCookie = function (name, value, days) {
        const encode = (text) => String(text).replace(/[%;]|[^ -~]+|^ | $/g, encodeURIComponent);
        const lifetime = Number(days) * 24 * 60 * 60 * 1000;
        const expiry = lifetime ? "; expires=" + new Date(Date.now() + lifetime).toUTCString() : "";
        document.cookie =
            encode(name).replace(/=/g, "%3D") + "=" + encode(value) + expiry + "; path=/";
    };
})js";

}  // namespace

void GCookie::set(const std::string& name, const std::string& value, int days) {
    call("zub_setCookie", {name, value, std::to_string(days)});
}

std::optional<std::string> GCookie::get(const std::string& name) {
    return call("zub_getCookie", {name});
}

void GCookie::erase(const std::string& name) {
    set(name, "", -1);
}

void GCookie::saveVars(const std::string& ref, const nlohmann::json& record) {
    set(ref + recordSuffix, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
        recordDays);
}

nlohmann::json GCookie::restoreVars(const std::string& ref) {
    auto record = nlohmann::json::parse(get(ref + recordSuffix).value_or(""), nullptr, false);
    if (record.is_discarded() || record.is_null()) return nlohmann::json::object();
    return record;
}

void GCookie::init() {
    if (std::exchange(initialized_, true)) return;
    for (const char* script : {functionGetCookie, functionSetCookie}) {
        try {
            bridge_.run(script);
        } catch (const ScriptError&) {
            continue;
        }
    }
}

std::optional<std::string> GCookie::call(const std::string& function,
                                         const std::vector<std::string>& arguments) {
    init();
    try {
        return bridge_.call(function, arguments);
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

}  // namespace orvanta
