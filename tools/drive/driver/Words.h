#pragma once

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta {

/// A command or a flag that cannot be carried out as it stands.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Integer>
bool readWhole(std::string_view word, Integer& number) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

/// Emscripten has no `from_chars` for reals.
inline bool readWhole(std::string_view word, double& number) {
    std::istringstream stream{std::string(word)};
    return stream >> number && stream.eof();
}

/// The whole of `word` as a number within the range; throws `UsageError` for anything else.
template <class Number>
Number parseNumber(std::string_view word, Number least, Number most) {
    Number number{};
    if (!readWhole(word, number) || !(number >= least && number <= most)) {
        throw UsageError(word.empty() ? "a number is missing" : "bad number: " + std::string(word));
    }
    return number;
}

/// Reads a command line from left to right.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    [[nodiscard]] bool done() const {
        return rest_.find_first_not_of(blanks) == std::string_view::npos;
    }

    /// Empty when there is none.
    std::string_view next() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(word.size());
        return word;
    }

    template <class Number>
    Number number(Number least, Number most) {
        return parseNumber(next(), least, most);
    }

    /// The rest of the line after one space.
    [[nodiscard]] std::string_view rest() const { return rest_.empty() ? rest_ : rest_.substr(1); }

    void expectEnd() {
        if (!done()) throw UsageError("too many arguments: " + std::string(next()));
    }

private:
    static constexpr std::string_view blanks = " \t";

    std::string_view rest_;
};

}  // namespace orvanta
