/*
 * Converts between HTML text and styled characters. HtmlReader walks the input once, sending tags
 * to onTag, entities to takeEntity and the rest to onCharacter. Tags change the stack open_, whose
 * top is the current format, and append() adds characters in that format. A paragraph break is
 * held in breakDue_ until more text comes. escapeHtml goes the other way with the same entity
 * table.
 */
#include "runtime/text/Html.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "runtime/text/HtmlTag.h"
#include "runtime/text/Utf8.h"

namespace orvanta {
namespace {

struct Entity {
    std::string_view text;
    char32_t character;
};

constexpr std::array<Entity, 6> entities{{{"&amp;", '&'},
                                          {"&lt;", '<'},
                                          {"&gt;", '>'},
                                          {"&quot;", '"'},
                                          {"&apos;", '\''},
                                          {"&nbsp;", 0xA0}}};
// Counts both "&" and ";", which is just enough for "&#x10FFFF;". A stray "&" is therefore not
// paired with a distant ";".
constexpr std::size_t longestEntity = 10;

// The whole text must be digits of the base: an empty text, "12px", "-1" or a value over 32 bits
// gives none.
std::optional<std::uint32_t> parseNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

/// `text` runs from "&" to ";".
std::optional<char32_t> characterOf(std::string_view text) {
    for (const Entity& entity : entities) {
        if (entity.text == text) return entity.character;
    }
    text.remove_suffix(1);
    // Must come before the decimal test, whose prefix "&#" also matches here.
    if (text.starts_with("&#x")) return parseNumber(text.substr(3), 16);
    if (text.starts_with("&#")) return parseNumber(text.substr(2), 10);
    return std::nullopt;
}

// Sets only what the tag itself states, so that overlaying it leaves the rest of the enclosing
// format in force. A number that does not parse counts as not stated.
TextFormat formatOf(const HtmlTag& tag) {
    TextFormat format;
    if (tag.name == "b") format.bold = true;
    for (const auto& [name, value] : tag.attributes) {
        if (name == "face") format.font = value;
        if (name == "size") format.size = parseNumber(value, 10);
        if (name == "color" && value.starts_with('#'))
            format.color = parseNumber(value.substr(1), 16);
        if (name == "align" && value == "left") format.align = TextAlign::left;
        if (name == "align" && value == "center") format.align = TextAlign::center;
        if (name == "align" && value == "right") format.align = TextAlign::right;
    }
    return format;
}

class HtmlReader {
public:
    // The bottom entry of open_ holds the base format and is never popped, so open_.back() is
    // always valid.
    HtmlReader(const TextFormat& base, const StyleSheet& sheet, bool condenseWhite)
        : sheet_(sheet), condenseWhite_(condenseWhite), open_{{"", base}}, result_({}, base) {}

    StyledText read(std::string_view html) {
        while (!html.empty()) {
            if (html.front() == '<') {
                const std::size_t end = html.find('>');
                // A tag that is never closed ends the reading, and the rest is dropped.
                if (end == std::string_view::npos) break;
                onTag(HtmlTag::parse(html.substr(1, end - 1)));
                html.remove_prefix(end + 1);
            } else if (!takeEntity(html)) {
                // The search starts at 1, so a "&" that began no entity is taken as plain text and
                // each pass consumes at least one character.
                const std::string_view plain = html.substr(0, html.find_first_of("<&", 1));
                for (const char32_t character : decodeUtf8(plain)) onCharacter(character);
                html.remove_prefix(plain.size());
            }
        }
        return std::move(result_);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat format;
    };

    // Changes `html` only on success. The character goes straight to append(), so white space
    // written as an entity is not condensed.
    bool takeEntity(std::string_view& html) {
        const std::size_t end = html.substr(0, longestEntity).find(';');
        if (html.front() != '&' || end == std::string_view::npos) return false;
        const auto character = characterOf(html.substr(0, end + 1));
        if (!character) return false;
        append(*character);
        html.remove_prefix(end + 1);
        return true;
    }

    void onCharacter(char32_t character) {
        const bool white =
            std::u32string_view(U" \t\r\n").find(character) != std::u32string_view::npos;
        if (!condenseWhite_ || !white) {
            // Condensing turns "a \n b" into "a b" and drops white space at the start of a line.
            // The test of atLineStart() also ensures that back() has a character to look at.
            append(character);
        } else if (!atLineStart() && result_.text.back() != ' ') {
            append(' ');
        }
    }

    void onTag(const HtmlTag& tag) {
        if (tag.name == "br") {
            append('\n');
            return;
        }
        // Both the opening and the closing tag ask for a break, but a break already due counts as
        // a line start. "<p>a</p><p>b</p>" thus gives "a", one line break and "b".
        if (tag.name == "p" && !atLineStart()) breakDue_ = true;
        if (!tag.closing) {
            // The sheet's style goes over the enclosing format, and the tag's own attributes over
            // both.
            open_.push_back(
                {tag.name, open_.back().format.overlaid(styleOf(tag)).overlaid(formatOf(tag))});
        } else if (open_.size() > 1 && open_.back().name == tag.name) {
            // Only the innermost tag can be closed, so in "<b><i>x</b>" the closing tag does
            // nothing. The size test protects the base entry, whose empty name would match "</>".
            open_.pop_back();
        }
    }

    [[nodiscard]] TextFormat styleOf(const HtmlTag& tag) const {
        const auto lookUp = [this](const std::string& selector) {
            const auto found = sheet_.find(selector);
            return found == sheet_.end() ? TextFormat{} : found->second;
        };
        const auto styleClass = tag.attributes.find("class");
        if (styleClass == tag.attributes.end()) return lookUp(tag.name);
        // A class rule wins over the rule for the tag name: for a "p" of class "big", ".big" is
        // laid over "p".
        return lookUp(tag.name).overlaid(lookUp('.' + styleClass->second));
    }

    [[nodiscard]] bool atLineStart() const {
        return breakDue_ || result_.text.empty() || result_.text.back() == '\n';
    }

    void append(char32_t character) {
        // A paragraph's break waits for more text, so that the last one leaves no empty line.
        if (std::exchange(breakDue_, false)) result_.text += '\n';
        // Must precede the added character, as a new run starts at the current length. The break
        // above still belongs to the earlier run.
        result_.switchTo(open_.back().format);
        result_.text += character;
    }

    const StyleSheet& sheet_;
    bool condenseWhite_;
    bool breakDue_ = false;
    std::vector<OpenTag> open_;
    StyledText result_;
};

}  // namespace

StyledText parseHtml(std::string_view html, const TextFormat& base, const StyleSheet& sheet,
                     bool condenseWhite) {
    return HtmlReader(base, sheet, condenseWhite).read(html);
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto* entity = std::find_if(entities.begin(), entities.end(), [c](const Entity& e) {
            // The limit keeps the non-breaking space out. Its value 0xA0 also occurs as a byte
            // inside longer UTF-8 characters, such as the second byte of "à", which must pass
            // through unchanged.
            return e.character < 0x80 && static_cast<char>(e.character) == c;
        });
        escaped += entity == entities.end() ? std::string_view(&c, 1) : entity->text;
    }
    return escaped;
}

}  // namespace orvanta
