/*
 * Turns a stored text style into a text field, with an optional background sized to fit it. The
 * constructor and the setters just fill members; `print` reads them through `fieldOptions` and
 * `textFormat`, builds a new field, sets its text and then asks the style for a background. The
 * widget remembers the newest field, and `updateText` writes to that one, so texts printed earlier
 * stay as they are.
 */
#include "com/lib/GWidget.h"

#include "runtime/display/Shape.h"

namespace orvanta {

namespace {

constexpr double marginPerPoint = 0.7;

}  // namespace

GWidget::GWidget(FontLibrary& fonts, const WidgetOptions& options)
    : fonts_(&fonts),
      fontClass_(options.font),
      fontName_(options.name),
      bold_(options.weight),
      inputField_(options.inputField),
      maxChars_(options.inputFieldMaxChars),
      restrictChars_(options.restrictChars),
      align_(options.align),
      multiLine_(options.multiLine),
      html_(options.html),
      mouseEnabled_(options.mouseEnabled),
      style_(options.style),
      letterSpacing_(options.letterSpacing) {
    if (options.color) setFontColor(*options.color, options.alpha != 0 ? options.alpha : 1);
    // The size goes first because it also sets all four margins, which a given list then replaces.
    // In the other order the list would be lost.
    setFontSize(options.size);
    setMarginList(options.margin);
}

void GWidget::setFontSize(int size, bool withMargins) {
    fontSize_ = size;
    // The fraction is cut off: size 14 gives 9.8 and so margins of 9.
    if (withMargins) setTextMargin(static_cast<int>(size * marginPerPoint));
}

void GWidget::setTextMargin(int top, int right, int bottom, int left) {
    // Two or three values: the left side copies the right, and a missing bottom copies the top, so
    // 5 and 10 give 5, 10, 5, 10. As -1 marks a value that is left out, it cannot serve as a real
    // left margin here.
    if (left == notGiven && right != notGiven) {
        margins_ = {top, right, bottom != notGiven ? bottom : top, right};
    } else if (left == notGiven && bottom == notGiven) {
        margins_ = {top, top, top, top};
    } else {
        margins_ = {top, right, bottom, left};
    }
}

void GWidget::setMarginList(std::vector<int> values) {
    constexpr std::size_t sides = 4;
    // An empty list, or one with more than four values, leaves the margins as they are.
    if (values.empty() || values.size() > sides) return;
    values.resize(sides, notGiven);
    setTextMargin(values[0], values[1], values[2], values[3]);
}

std::shared_ptr<Container> GWidget::print(std::string_view text, int width, int height) {
    textField_ = std::make_shared<TextField>(*fonts_, fieldOptions(width, height));
    // The text format carries just the side margins, so the top one is applied by moving the
    // field.
    textField_->setY(margins_.top);
    textField_->setAlpha(fontColor_.alpha);
    textField_->setPointerEnabled(inputField_ || mouseEnabled_);
    // The text has to be in the field before `background` measures it.
    updateText(text);

    auto printed = std::make_shared<Container>();
    if (const auto below = background(width, height)) printed->addChild(below);
    printed->addChild(textField_);
    return printed;
}

void GWidget::updateText(std::string_view text) {
    // Does nothing before the first print. `html_` is read on each call, so `setTextHTML` also
    // affects later updates of a field already printed.
    if (!textField_) return;
    if (html_) {
        textField_->setHtmlText(text);
    } else {
        textField_->setText(text);
    }
}

// Passes on just the values that are set; a 0 or an empty name leaves the format's own default in
// place. That includes colour 0, so black is not passed on explicitly. A font asset wins over a
// font name.
TextFormat GWidget::textFormat() const {
    TextFormat format{.align = align_};
    const std::string& font = fontClass_.empty() ? fontName_ : fontClass_;
    if (!font.empty()) format.font = font;
    if (fontSize_ != 0) format.size = fontSize_;
    if (fontColor_.rgb != 0) format.color = fontColor_.rgb;
    if (bold_) format.bold = true;
    if (margins_.left != 0) format.leftMargin = margins_.left;
    if (margins_.right != 0) format.rightMargin = margins_.right;
    if (letterSpacing_ != 0) format.letterSpacing = letterSpacing_;
    return format;
}

TextFieldOptions GWidget::fieldOptions(int width, int height) const {
    TextFieldOptions field{.multiLine = multiLine_,
                           .wordWrap = multiLine_,
                           .condenseWhite = condenseWhite_,
                           .editable = inputField_,
                           .selectable = inputField_ || mouseEnabled_};
    if (width != 0) field.size.x = width;
    if (height != 0) field.size.y = height;
    if (sheet_) {
        field.styleSheet = *sheet_;
    } else {
        field.format = textFormat();
    }
    if (inputField_) {
        field.maxChars = maxChars_;
        field.allowedChars = restrictChars_;
    } else {
        // Without a given width there is no room to align in, so the field grows from the left
        // whatever `align_` says. Input fields are left out of this and get their typing limits
        // instead.
        field.autoSize = width != 0 ? align_.value_or(TextAlign::left) : TextAlign::left;
    }
    return field;
}

// Needs `textField_` with its text already set. A side given as 0 is the text plus its margins,
// cut to a whole number: text 80.6 wide with margins of 9 gives 98.
std::shared_ptr<DisplayObject> GWidget::background(int width, int height) const {
    if (!style_) return nullptr;
    const Vec2 text = textField_->textSize();
    return style_(width != 0 ? width : static_cast<int>(text.x + margins_.left + margins_.right),
                  height != 0 ? height : static_cast<int>(text.y + margins_.top + margins_.bottom));
}

std::shared_ptr<Container> GWidget::echo(FontLibrary& fonts, std::string_view text,
                                         const WidgetOptions& options, int width, int height) {
    // The temporary widget is gone on return, so nothing is left to call `updateText` on.
    return GWidget(fonts, options).print(text, width, height);
}

void GWidget::alignCenter(DisplayObject& object, const DisplayObject& box, int left, int top,
                          int right, int bottom) {
    // With a box 200 wide, a left inset of 20 and an object 100 wide, x is 20 + (180 - 100) / 2 =
    // 60. The box's own position is not added, so the result counts from the box's corner. An
    // object too large for the space sticks out equally on both sides of it.
    object.setPosition({left + ((box.width() - left - right) - object.width()) / 2,
                        top + ((box.height() - top - bottom) - object.height()) / 2});
}

std::shared_ptr<Container> GWidget::sampleWidgetStyle(int width, int height) {
    constexpr LineStyle border{.width = 3};
    constexpr Colour paper{0xE07070, 0.7};
    const Rect box{0, 0, static_cast<double>(width), static_cast<double>(height)};

    auto style = std::make_shared<Container>();
    // Widened by half the line width, 1.5, so that a stroke centred on this outline ends where the
    // paper begins.
    style->addNew<Shape>().strokeRect(box.widened(border.width / 2), border);
    style->addNew<Shape>().fillRect(box, paper);
    return style;
}

}  // namespace orvanta
