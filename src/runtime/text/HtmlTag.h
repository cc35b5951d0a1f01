#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvanta {

/// One tag of HTML text. Names are in lower case.
struct HtmlTag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string, std::less<>> attributes;

    /// Makes what it can of whatever stands between "<" and ">".
    static HtmlTag parse(std::string_view inside);
};

}  // namespace orvanta
