/*
 * Tests how text fields take in, measure and edit text. The font set by addField() makes widths
 * predictable: 6 for each character plus 4 for the field's own edges, and pointer positions on the
 * text follow from the same sum. Typing goes through the host's Input, so a field must be clicked
 * before it takes any.
 */
#include "runtime/Scene.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace orvanta {
namespace {

/// In Courier at size 10 every character is 6 units wide.
class Text : public Scene {
protected:
    TextField& addField(TextFieldOptions options, std::string_view text = "") {
        options.format = options.format.overlaid({.font = "Courier", .size = 10});
        auto& field = stage.addNew<TextField>(host.runtime().fonts, options);
        field.setText(text);
        return field;
    }
};

TEST_F(Text, HtmlGivesItsPlainTextHoweverMalformed) {
    // One field takes all the texts in turn. Entities are decoded once only, and a bad UTF-8
    // sequence or a number beyond Unicode gives a single U+FFFD.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a<br/>b<BR>c", "a\nb\nc"},
        {"<p>a</p><p align=center>b</p>", "a\nb"},
        {"&lt;&#65;&#x42;&amp;amp;", "<AB&amp;"},
        {"a & b &nope; &#;", "a & b &nope; &#;"},
        {"</b><font size='99999999999' color=#zz =>a</i>", "a"},
        {"a<font color=\"", "a"},
        {"&#xFFFFFF;\xC3", "\uFFFD\uFFFD"},
        {"\xC0\xAF \xED\xA0\x80 \xF0\x9F\x9A\x82", "\uFFFD \uFFFD \U0001F682"},
        {escapeHtml("<b a='1'>\"&lt;"), "<b a='1'>\"&lt;"},
    };
    TextField& field = addField({.autoSize = TextAlign::left, .multiLine = true});
    for (const auto& [html, plain] : cases) {
        field.setHtmlText(html);
        EXPECT_EQ(field.text(), plain);
        EXPECT_GT(field.width(), 0);
    }
    EXPECT_EQ(encodeUtf8(parseHtml(" a \n  b", {}, {}, true).text), "a b");
}

TEST_F(Text, AutomaticSizeKeepsItsAnchor) {
    const TextFormat format{.leftMargin = 3, .rightMargin = 3, .letterSpacing = 2};
    for (const auto& [anchor, x] :
         {std::pair{TextAlign::left, 0}, {TextAlign::center, 25}, {TextAlign::right, 50}}) {
        // Five characters of 6 + 2 make 40, the margins 6 and the edges 4, so 50. The field starts
        // out 100 wide, which puts the right box at 50 and the centred one at 25.
        const Rect box = addField({.autoSize = anchor, .format = format}, "abcde").bounds();
        EXPECT_NEAR(box.x, x, 0.1);
        EXPECT_NEAR(box.width, 50, 0.1);
    }
}

TEST_F(Text, LinesWrapAtSpacesAndWithinWordsThatAreTooLong) {
    // 66 less 4 leaves room for 10 characters: "abcde abcd" just fits, one more letter wraps, and
    // a word of 12 breaks into 10 and 2.
    TextField& field = addField(
        {.size = {66, 0}, .autoSize = TextAlign::left, .multiLine = true, .wordWrap = true}, "a");
    const double line = field.textSize().y;
    for (const auto& [text, lines] :
         {std::pair{"abcde abcd", 1}, {"abcde abcde", 2}, {"a\n\nb", 3}, {"a abcdefghijkl", 3}}) {
        field.setText(text);
        EXPECT_NEAR(field.textSize().y, lines * line, 1e-9) << text;
        EXPECT_EQ(field.width(), 66);
    }
}

TEST_F(Text, TypingKeepsToTheLimitsAndFollowsTheCaret) {
    TextField& field = addField({.editable = true, .maxChars = 6, .allowedChars = " A-Za-z."});
    input.type("unfocused");
    host.click({5, 5});
    // Hyphens in allowedChars mark ranges, so "-" itself is refused, like the digit, the accented
    // letter and the line break.
    input.type("A-1b é.\n");
    EXPECT_EQ(field.text(), "Ab .");

    input.keyDown(keys::left);
    input.keyDown(keys::backspace);
    // "Ab." leaves room for three more, so f and g are dropped, and the full stop stays behind the
    // caret.
    input.type("cdefg");
    EXPECT_EQ(field.text(), "Abcde.");

    input.keyDown(keys::home);
    input.keyDown(keys::backspace);
    input.keyDown(keys::forwardDelete);
    EXPECT_EQ(field.text(), "bcde.");
}

TEST_F(Text, AnOnScreenKeyboardKeepsToTheLimitsToo) {
    TextField& field = addField({.editable = true, .maxChars = 4, .allowedChars = "a-z"});
    struct Case {
        TextDraft typed;
        TextDraft kept;
    };
    for (const Case& c :
         {Case{{"aé1bc", 1, 4}, {"abc", 1, 2}}, Case{{"abcdef", 99, 99}, {"abcd", 4, 4}},
          // What is typed into a full field pushes nothing out of it.
          Case{{"abxcd", 3, 3}, {"abcd", 2, 2}}}) {
        // The order counts: the last case needs the "abcd" left by the one before. Caret places
        // count characters, not bytes, and follow the kept text: 4 in "aé1bc" becomes 2 in "abc".
        field.retype(c.typed);
        EXPECT_EQ(field.draft(), c.kept) << c.typed.text;
    }
}

TEST_F(Text, SelectableTextIsCopiedButNeverChanged) {
    TextField& field = addField({.selectable = true}, "<embed>");
    // Characters start at 2 and are 6 wide, so 8 to 38 spans the five letters between the
    // brackets.
    input.pointerDown({8, 5});
    input.pointerMove({38, 5});
    input.pointerUp({38, 5});
    input.keyDown('X', true);
    input.keyDown(keys::backspace);
    input.type("x");
    EXPECT_EQ(host.runtime().platform.clipboard.text(), "embed");
    EXPECT_EQ(field.text(), "<embed>");
}

}  // namespace
}  // namespace orvanta
