/*
 * Recognises addresses by their scheme and puts form fields into a query. Both address checks go
 * through one test that compares the scheme, in lower case, with a short list. Building a query
 * sends each name and value through the percent encoder, so that a '&', '=' or '#' inside them is
 * not taken for a separator.
 */
#include "runtime/net/Url.h"

#include <algorithm>
#include <initializer_list>

namespace orvanta {

namespace {

// Not <cctype>, whose answers depend on the locale.
bool isAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    constexpr std::string_view separator = "://";
    const std::size_t end = url.find(separator);
    if (end == std::string_view::npos || end + separator.size() == url.size()) return false;
    if (std::any_of(url.begin(), url.end(), isControl)) return false;

    std::string scheme(url.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), toLower);
    return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return hasScheme(url, {"http", "https"});
}

bool isStoreAddress(std::string_view url) {
    return hasScheme(url, {"market", "itms", "itms-apps"});
}

std::string withQuery(std::string_view url, const FormFields& fields) {
    constexpr std::string_view unreserved = "-._~";
    // Without a '#', `find` gives npos, and the minimum turns that into the whole length.
    const std::size_t fragment = std::min(url.find('#'), url.size());
    std::string result(url.substr(0, fragment));
    for (const auto& [name, value] : fields) {
        // Tested afresh for each field: "a?x=1#top" with y=2 becomes "a?x=1&y=2#top".
        if (result.find('?') == std::string::npos) {
            result += '?';
        } else if (result.back() != '?' && result.back() != '&') {
            result += '&';
        }
        result += percentEncode(name, unreserved) + '=' + percentEncode(value, unreserved);
    }
    result += url.substr(fragment);
    return result;
}

std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        if (isAlphanumeric(c) || kept.find(c) != std::string_view::npos) {
            result += c;
        } else {
            // A negative char would index outside `digits`.
            const auto byte = static_cast<unsigned char>(c);
            result += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return result;
}

}  // namespace orvanta
