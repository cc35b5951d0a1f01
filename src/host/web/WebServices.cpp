/*
 * Turns calls of the platform's interfaces into calls on page objects, and converts the answers
 * back. Null or undefined from the page becomes an empty optional; for an asset that is then an
 * error, while storage and scripts pass it on to the caller.
 */
#include "host/web/WebServices.h"

#include "runtime/assets/AssetError.h"
#include "runtime/text/Utf8.h"

namespace orvanta {
namespace {

// Keeps the order of the texts; an empty list gives an empty array.
PageObject arrayOf(const std::vector<std::string>& texts) {
    PageObject array = PageObject::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

/// The bridge answers with either an `error` or a `value`.
std::optional<std::string> resultOf(const PageObject& answer) {
    // Looked at first, so an answer that has both throws and its value is ignored. An empty
    // message still counts as an error, since only null and undefined mean none.
    if (const auto error = bytesOf(answer["error"])) throw ScriptError(*error);
    return bytesOf(answer["value"]);
}

}  // namespace

void WebLog::write(std::string_view line) {
    PageObject::global("console").call<void>("debug", oneLine(line));
}

std::string WebAssets::read(const std::string& path) {
    auto bytes = bytesOf(assets_.call<PageObject>("read", path));
    // An empty asset is not a missing one: it comes back as a string of no bytes.
    if (!bytes) throw AssetError("the asset " + path + " is missing");
    return std::move(*bytes);
}

bool WebAssets::request(const std::string& path, Urgency urgency) {
    return assets_.call<bool>("request", path, urgency == Urgency::now);
}

LoadProgress WebAssets::progress() const {
    return progressOf(assets_.call<PageObject>("progress"));
}

void WebBrowser::open(const Request& request) {
    if (request.method == HttpMethod::get) {
        browser_.call<void>("open", request.url);
        return;
    }
    // Each field goes over as a pair, so a field `a` of value `1` and a field `b` of value `2`
    // become [["a", "1"], ["b", "2"]].
    PageObject fields = PageObject::array();
    for (const auto& [name, value] : request.data)
        fields.call<void>("push", arrayOf({name, value}));
    browser_.call<void>("post", request.url, fields);
}

std::optional<std::string> WebStorage::read(const std::string& name) {
    return bytesOf(storage_.call<PageObject>("read", name));
}

bool WebStorage::write(const std::string& name, const std::string& text) {
    return storage_.call<bool>("write", name, text);
}

bool WebStorage::setAside(const std::string& name) {
    return storage_.call<bool>("setAside", name);
}

std::string WebStorage::placeOf(const std::string& name) const {
    // The page chooses the key, so it is asked for it.
    return "the browser's local storage item " + storage_.call<std::string>("keyOf", name);
}

void WebScriptBridge::run(const std::string& script) {
    // The value is dropped, but resultOf() still throws if the script failed.
    resultOf(bridge_.call<PageObject>("run", script));
}

std::optional<std::string> WebScriptBridge::call(const std::string& function,
                                                 const std::vector<std::string>& arguments) {
    return resultOf(bridge_.call<PageObject>("call", function, arrayOf(arguments)));
}

std::string WebDevice::architecture() const {
    return device_.call<std::string>("architecture");
}

std::string WebDevice::language() const {
    return device_.call<std::string>("language");
}

void WebDevice::keepAwake(bool awake) {
    device_.call<void>("keepAwake", awake);
}

void WebDevice::exit() {
    device_.call<void>("exit");
}

void WebClipboard::setText(const std::string& text) {
    clipboard_.call<void>("write", text);
}

}  // namespace orvanta
