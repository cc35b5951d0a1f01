#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace orvanta {

class DisplayObject;

/// Makes the background for a text of that width and height; null for none.
using WidgetStyle = std::function<std::shared_ptr<DisplayObject>(int width, int height)>;

/// The look of a `GWidget`. Fonts are always embedded and always smoothed.
struct WidgetOptions {
    /// A font asset such as "GUIFont".
    std::string font;
    /// The name of a font, for when no asset is given.
    std::string name;
    std::optional<std::uint32_t> color;
    /// Counts only together with `color`, and 0 counts as 1.
    double alpha = 1;
    int size = 14;
    /// Bold.
    bool weight = false;
    bool inputField = false;
    /// 0 sets no limit.
    int inputFieldMaxChars = 0;
    /// Single characters and ranges, such as "A-Z0-9."; empty accepts all.
    std::string restrictChars;
    std::optional<TextAlign> align;
    /// One to four values, in the order of CSS. Without them each margin is 0.7 times `size`.
    std::vector<int> margin;
    /// Several lines, with word wrap.
    bool multiLine = false;
    bool html = true;
    /// The text takes the pointer and can be selected. Otherwise presses pass through it.
    bool mouseEnabled = false;
    WidgetStyle style;
    int letterSpacing = 0;
};

}  // namespace orvanta
