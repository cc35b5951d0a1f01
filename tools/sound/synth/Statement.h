#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/synth/Curve.h"

namespace orvanta::synth {

/// A mistake in a recipe, and the line it is on.
class RecipeError : public std::runtime_error {
public:
    RecipeError(int line, const std::string& message) : runtime_error(message), line_(line) {}

    int line() const { return line_; }

private:
    int line_;
};

/// One line of a recipe: a verb, then settings written `key=value`. Reading a setting uses it up,
/// so that `finish` can point out a misspelt one. A setting read without a fallback is required.
/// Every mistake throws a RecipeError.
class Statement {
public:
    Statement(int line, const std::string& text);

    /// Empty on a line that is blank or only a comment.
    const std::string& verb() const { return verb_; }

    std::string word(const std::string& key, const std::optional<std::string>& fallback = {});
    double number(const std::string& key, std::optional<double> fallback = {});
    double positive(const std::string& key, std::optional<double> fallback = {});
    double nonNegative(const std::string& key, std::optional<double> fallback = {});
    /// Numbers parted by commas, none of them negative.
    std::vector<double> list(const std::string& key, std::optional<double> fallback = {});
    /// One number, or `time:value` points parted by commas.
    Curve curve(const std::string& key, std::optional<double> fallback = {});

    /// Fails if a setting is left unread.
    void finish() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    double toNumber(const std::string& text) const;

    int line_;
    std::string verb_;
    std::map<std::string, std::string> settings_;
};

}  // namespace orvanta::synth
