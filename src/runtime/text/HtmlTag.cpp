/*
 * Splits the inside of a tag into a lower-case name and its attributes. The helpers each cut what
 * they take from the front of the same view, so parse() just calls them in order until nothing is
 * left.
 */
#include "runtime/text/HtmlTag.h"

#include <algorithm>

namespace orvanta {
namespace {

void skipAny(std::string_view& text, std::string_view characters) {
    // When nothing else follows, the search gives npos, and min() turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string takeName(std::string_view& text) {
    std::string name(takeUntil(text, " \t\r\n/="));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    skipAny(text, " \t\r\n/");
    return name;
}

std::string_view takeValue(std::string_view& text) {
    skipAny(text, " \t\r\n");
    for (const std::string_view quote : {"\"", "'"}) {
        if (!takePrefix(text, quote)) continue;
        const std::string_view value = takeUntil(text, quote);
        // Does nothing when the closing quote is absent; the value then runs to the end.
        takePrefix(text, quote);
        return value;
    }
    return takeUntil(text, " \t\r\n");
}

}  // namespace

HtmlTag HtmlTag::parse(std::string_view inside) {
    HtmlTag tag;
    tag.closing = takePrefix(inside, "/");
    tag.name = takeName(inside);
    while (!inside.empty()) {
        const std::string name = takeName(inside);
        // An attribute without "=" is dropped, and a repeated one keeps its last value. A stray
        // "=" is consumed here, so the loop always advances.
        if (takePrefix(inside, "=")) tag.attributes[name] = takeValue(inside);
    }
    return tag;
}

}  // namespace orvanta
