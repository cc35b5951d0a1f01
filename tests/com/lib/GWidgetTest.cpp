/*
 * Prints text through a widget and measures what comes out: a container holding a text field and,
 * where the style callback returns one, a background. Options set when the widget is built decide
 * margins, alignment, colour and input limits, and a later print or update works on the field
 * printed last. The fixture supplies a real font over fake assets, so the sizes come from true
 * text layout.
 */
#include "com/lib/GWidget.h"

#include <gtest/gtest.h>

#include <array>

#include "runtime/text/FontLibrary.h"
#include "support/FakePlatform.h"
#include "support/Shell.h"

namespace orvanta {
namespace {

class GWidgetTest : public testing::Test {
public:
    // Both members are built before this body runs, so the font file is added after the library
    // was given its assets.
    GWidgetTest() { assets.files["fonts/GUIFont.otf"] = contentsOf(FONT_FOLDER "/GUIFont.otf"); }

    // Must stay above the font library, which is built from it and destroyed before it.
    FakeAssets assets;
    FontLibrary fonts{assets, {{"GUIFont"}}};
};

TEST_F(GWidgetTest, MarginsComeFromTheSizeOrFromAListInCssOrder) {
    struct Case {
        int size;
        std::vector<int> margin;
        std::array<int, 4> expected;
    };
    // Two values mean top and bottom, then sides; with three, the left side copies the right. An
    // empty list and one of five values both fall back to the margin worked out from the size, 14
    // for size 20.
    const std::vector<Case> cases = {
        {14, {}, {9, 9, 9, 9}},           {90, {}, {62, 62, 62, 62}},
        {20, {0}, {0, 0, 0, 0}},          {20, {4, 8}, {4, 8, 4, 8}},
        {20, {4, 8, 2}, {4, 8, 2, 8}},    {20, {4, 8, 2, 6}, {4, 8, 2, 6}},
        {20, {4, -1, 2}, {4, -1, 2, -1}}, {20, {1, 2, 3, 4, 5}, {14, 14, 14, 14}},
    };
    for (const Case& c : cases) {
        Vec2 background;
        // Records the size asked for the background and returns null, so no background is added
        // and the text field is the single child counted below.
        const auto measure = [&](double width, double height) {
            background = {width, height};
            return nullptr;
        };
        GWidget widget(fonts, {.size = c.size, .margin = c.margin, .style = measure});
        EXPECT_EQ(widget.print("Train")->children().size(), 1);

        const auto [top, right, bottom, left] = c.expected;
        const TextField& field = *widget.getTextField();
        // The top margin moves the field itself, while the side margins go into its text format,
        // where an unset one counts as 0.
        EXPECT_EQ(field.position().y, top);
        EXPECT_EQ(field.options().format.leftMargin.value_or(0), left);
        EXPECT_EQ(field.options().format.rightMargin.value_or(0), right);
        EXPECT_EQ(background.x, std::floor(field.textSize().x + left + right));
        EXPECT_EQ(background.y, std::floor(field.textSize().y + top + bottom));
    }
}

TEST_F(GWidgetTest, AWidthAnchorsTheTextByItsAlignment) {
    const auto box = [&](TextAlign align, int width) {
        return GWidget::echo(fonts, "Train", {.align = align}, width)->bounds();
    };
    EXPECT_EQ(box(TextAlign::left, 300).x, 0);
    EXPECT_DOUBLE_EQ(box(TextAlign::center, 300).centre().x, 150);
    EXPECT_DOUBLE_EQ(box(TextAlign::right, 300).right(), 300);
    // With a width of 0 there is nothing to anchor to, so centred text lands where left-aligned
    // text does.
    EXPECT_EQ(box(TextAlign::center, 0), box(TextAlign::left, 300));

    const auto wrapped = GWidget::echo(fonts, "Train after train", {.multiLine = true}, 70);
    EXPECT_EQ(wrapped->width(), 70);
    EXPECT_GT(wrapped->height(), 2 * box(TextAlign::left, 0).height);
}

TEST_F(GWidgetTest, AlphaCountsOnlyWithAColour) {
    const auto alpha = [&](const WidgetOptions& options) {
        return GWidget::echo(fonts, "", options)->children().at(0)->alpha();
    };
    EXPECT_EQ(alpha({.alpha = 0.5}), 1);
    EXPECT_EQ(alpha({.color = 0, .alpha = 0.5}), 0.5);
    // An alpha of 0 counts as unset and leaves the text opaque, whereas a colour of 0 counts as
    // given, as the case above shows.
    EXPECT_EQ(alpha({.color = 0, .alpha = 0}), 1);
}

TEST_F(GWidgetTest, UpdatesOnlyTheLastPrint) {
    GWidget widget(fonts);
    // No field exists before the first print, so this call must pass without effect.
    widget.updateText("too early");
    // The handle is held so that the raw pointer to the first field stays valid after the second
    // print.
    const auto first = widget.print("a<br/>b");
    const TextField* firstField = widget.getTextField();
    widget.setTextHTML(false);
    widget.print();
    widget.updateText("c<br/>d");
    EXPECT_EQ(firstField->text(), "a\nb");
    EXPECT_EQ(widget.getTextField()->text(), "c<br/>d");
    EXPECT_FALSE(firstField->pointerEnabled());
}

TEST_F(GWidgetTest, AnInputFieldKeepsItsSizeAndItsLimitsAboveItsBackground) {
    GWidget widget(fonts, {.inputField = true,
                           .inputFieldMaxChars = 3,
                           .restrictChars = "a-z",
                           .margin = {0},
                           .style = GWidget::sampleWidgetStyle});
    const auto printed = widget.print("", 290, 25);
    TextField& field = *widget.getTextField();
    // The digit fails the a-z filter, then a, b and c use up the limit of 3 and d is dropped.
    field.type("a1bcd");
    EXPECT_EQ(field.text(), "abc");
    EXPECT_EQ(field.bounds(), (Rect{0, 0, 290, 25}));
    EXPECT_EQ(printed->pick({5, 5}), &field);
    // The background reaches beyond the 290 wide field, so the whole print is wider than the
    // field.
    EXPECT_NEAR(printed->width(), 296, 0.1);
}

TEST_F(GWidgetTest, CentresBetweenInsets) {
    const auto object = std::make_shared<Container>();
    const auto box = std::make_shared<Container>();
    object->setBox(Rect{0, 0, 40, 11});
    box->setBox(Rect{0, 0, 100, 50});
    // The insets run left, top, right, bottom. Across, 100 - 10 - 20 leaves 70, so x is 10 + (70 -
    // 40) / 2 = 25; down, 50 - 2 - 4 leaves 44, so y is 2 + (44 - 11) / 2 = 18.5.
    GWidget::alignCenter(*object, *box, 10, 2, 20, 4);
    EXPECT_EQ(object->position(), (Vec2{25, 18.5}));
}

}  // namespace
}  // namespace orvanta
