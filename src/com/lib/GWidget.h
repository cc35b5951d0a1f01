#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/lib/WidgetOptions.h"
#include "runtime/display/Container.h"
#include "runtime/render/Colour.h"
#include "runtime/text/TextField.h"

namespace orvanta {

/// One text style, and the field that it was last printed into. The setters change later prints
/// only. A width or a height of 0 leaves that size to the text.
class GWidget {
public:
    explicit GWidget(FontLibrary& fonts, const WidgetOptions& options = {});

    /// A new container with the background, if there is a style, and a new text field above it.
    std::shared_ptr<Container> print(std::string_view text = {}, int width = 0, int height = 0);
    /// Replaces the text of the last printed field. Cheap enough for every frame.
    void updateText(std::string_view text);
    /// Null before the first print.
    [[nodiscard]] TextField* getTextField() const { return textField_.get(); }

    /// Prints one text that is never going to change.
    static std::shared_ptr<Container> echo(FontLibrary& fonts, std::string_view text,
                                           const WidgetOptions& options = {}, int width = 0,
                                           int height = 0);
    /// Centres the object in what the insets leave of the box's size.
    static void alignCenter(DisplayObject& object, const DisplayObject& box, int left = 0,
                            int top = 0, int right = 0, int bottom = 0);
    /// A ready-made `WidgetStyle`: a translucent red box in a black frame.
    static std::shared_ptr<Container> sampleWidgetStyle(int width, int height);

    void setFontClass(std::string asset) { fontClass_ = std::move(asset); }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    void setFontColor(std::uint32_t color, double alpha = 1) { fontColor_ = {color, alpha}; }
    /// With margins, also sets all four of them to 0.7 times the size.
    void setFontSize(int size, bool withMargins = true);
    void setFontWeight(bool bold) { bold_ = bold; }
    void setTextAlign(TextAlign align) { align_ = align; }
    void setTextLetterSpacing(int spacing) { letterSpacing_ = spacing; }
    /// The sheet takes the place of the font, the alignment and the side margins.
    void setTextStyleSheet(StyleSheet sheet) { sheet_ = std::move(sheet); }

    /// In the order of CSS, and with its rules for the values that are left out.
    void setTextMargin(int top, int right = notGiven, int bottom = notGiven, int left = notGiven);
    void setTextMarginTop(int margin) { margins_.top = margin; }
    void setTextMarginRight(int margin) { margins_.right = margin; }
    void setTextMarginBottom(int margin) { margins_.bottom = margin; }
    void setTextMarginLeft(int margin) { margins_.left = margin; }

    void setTextMultiLine(bool multiLine) { multiLine_ = multiLine; }
    void setTextHTML(bool html) { html_ = html; }
    void setTextCondenseWhite(bool condense) { condenseWhite_ = condense; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    void setStyle(WidgetStyle style) { style_ = std::move(style); }

    void setInputField(bool input = true) { inputField_ = input; }
    void setInputFieldMaxChars(int count) { maxChars_ = count; }
    void setRestrictChars(std::string chars) { restrictChars_ = std::move(chars); }

    // The runtime embeds and smooths every font, so text looks the same either way.
    static void setEmbedFont(bool /*embed*/) {}
    static void setTextAdvancedAntiAlias(bool /*smooth*/) {}

private:
    static constexpr int notGiven = -1;

    struct Margins {
        int top = 0;
        int right = 0;
        int bottom = 0;
        int left = 0;
    };

    void setMarginList(std::vector<int> values);
    [[nodiscard]] TextFormat textFormat() const;
    [[nodiscard]] TextFieldOptions fieldOptions(int width, int height) const;
    [[nodiscard]] std::shared_ptr<DisplayObject> background(int width, int height) const;

    FontLibrary* fonts_;
    std::string fontClass_;
    std::string fontName_;
    Colour fontColor_;
    int fontSize_ = 0;
    bool bold_;
    bool inputField_;
    int maxChars_;
    std::string restrictChars_;
    std::optional<TextAlign> align_;
    Margins margins_;
    bool multiLine_;
    bool html_;
    bool mouseEnabled_;
    WidgetStyle style_;
    int letterSpacing_;
    bool condenseWhite_ = false;
    std::optional<StyleSheet> sheet_;
    std::shared_ptr<TextField> textField_;
};

}  // namespace orvanta
