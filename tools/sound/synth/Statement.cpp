/*
 * Parses one recipe line into a verb and a map of settings, then hands the settings out as words,
 * numbers, lists or curves. Each read takes its key out of the map, so a key can be read once, and
 * `finish` must come after all the reads to catch what is left. Every complaint goes through
 * `fail`, which adds the line number.
 */
#include "sound/synth/Statement.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace orvanta::synth {

namespace {

// Keeps empty pieces, so `a,,b` gives three and empty text gives one. The callers rely on this to
// notice stray separators.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace

Statement::Statement(int line, const std::string& text) : line_(line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream words(text.substr(0, text.find('#')));
    words >> verb_;
    for (std::string setting; words >> setting;) {
        // A setting with no '=' gives one side and `a=b=c` gives three, and both are refused.
        const auto sides = split(setting, '=');
        if (sides.size() != 2) fail("expected key=value, found '" + setting + "'");
        if (!settings_.emplace(sides[0], sides[1]).second) fail("'" + sides[0] + "' is set twice");
    }
}

std::string Statement::word(const std::string& key, const std::optional<std::string>& fallback) {
    // Extracting removes the entry from the map, which is what marks the setting as read.
    if (const auto setting = settings_.extract(key)) return setting.mapped();
    if (!fallback) fail("'" + verb_ + "' needs '" + key + "'");
    return *fallback;
}

double Statement::number(const std::string& key, std::optional<double> fallback) {
    // With no fallback, a missing key still goes to `word`, which reports it by name.
    return fallback && !settings_.contains(key) ? *fallback : toNumber(word(key));
}

double Statement::positive(const std::string& key, std::optional<double> fallback) {
    const double value = number(key, fallback);
    if (value <= 0) fail("'" + key + "' must be above 0");
    return value;
}

double Statement::nonNegative(const std::string& key, std::optional<double> fallback) {
    const double value = number(key, fallback);
    if (value < 0) fail("'" + key + "' must not be negative");
    return value;
}

std::vector<double> Statement::list(const std::string& key, std::optional<double> fallback) {
    if (fallback && !settings_.contains(key)) return {*fallback};
    std::vector<double> values;
    for (const std::string& piece : split(word(key), ',')) {
        values.push_back(toNumber(piece));
        if (values.back() < 0) fail("'" + key + "' must not be negative");
    }
    return values;
}

Curve Statement::curve(const std::string& key, std::optional<double> fallback) {
    const auto setting = settings_.find(key);
    // A missing setting and a plain number both go through `number`, which applies the fallback or
    // complains. The result is a curve with a single point at time 0.
    if (setting == settings_.end() || setting->second.find(':') == std::string::npos) {
        return Curve({{.time = 0, .value = number(key, fallback)}});
    }
    std::vector<Curve::Point> points;
    for (const std::string& piece : split(word(key), ',')) {
        const auto sides = split(piece, ':');
        if (sides.size() != 2) fail("expected time:value, found '" + piece + "'");
        const Curve::Point point{.time = toNumber(sides[0]), .value = toNumber(sides[1])};
        // Equal times are refused too, so no two points share a moment. Unlike those of a list,
        // the values may be negative.
        if (!points.empty() && point.time <= points.back().time) {
            fail("the times of '" + key + "' must rise");
        }
        points.push_back(point);
    }
    return Curve(std::move(points));
}

void Statement::finish() const {
    // The map is sorted, so of several leftovers the alphabetically first is named.
    if (!settings_.empty()) fail("'" + verb_ + "' has no '" + settings_.begin()->first + "'");
}

void Statement::fail(const std::string& message) const {
    throw RecipeError(line_, message);
}

double Statement::toNumber(const std::string& text) const {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `1.5x` leaves `end` short of the
    // terminator. The finite test refuses `inf`, `nan` and overflows such as `1e999`.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) fail("'" + text + "' is no number");
    return value;
}

}  // namespace orvanta::synth
