/*
 * Fills one post-it with a heading, a box holding the embed code and a download link, all within
 * the constructor. The three are children of the post-it, so their positions are measured from it.
 * The link's handler refers to the context, which has to outlive the screen.
 */
#include "gamecore/screens/AddGameScreen.h"

#include "gamecore/PostitText.h"
#include "gamecore/screens/Panel.h"
#include "runtime/display/Shape.h"

namespace orvanta {

namespace {

constexpr Vec2 headingPosition{30, 30};
constexpr Vec2 codePosition{30, 70};
constexpr Vec2 linkPosition{30, 270};
constexpr int headingSize = 11;
constexpr int linkSize = 14;
constexpr int codeWidth = 580;

// Matches the style hook of WidgetOptions, which passes the size of the box to draw. The outline
// follows the area widened by 1, half its line width of 2, and the translucent fill is drawn after
// it.
std::shared_ptr<DisplayObject> embedWidgetStyle(int width, int height) {
    const Rect area{0, 0, static_cast<double>(width), static_cast<double>(height)};
    auto background = std::make_shared<Shape>();
    background->strokeRect(area.widened(1), {.width = 2});
    background->fillRect(area, {0xFFFFFF, 0.7});
    return background;
}

// Html is off so that the tags in the embed code appear as text instead of being read as markup.
// The mouse is enabled for this widget, unlike the plain lines around it, which leave that option
// alone.
WidgetOptions codeOptions() {
    return {.font = "Courier",
            .color = guiFontColor,
            .size = 14,
            .margin = {8},
            .multiLine = true,
            .html = false,
            .mouseEnabled = true,
            .style = embedWidgetStyle};
}

}  // namespace

AddGameScreen::AddGameScreen(const ScreenContext& context) : Screen(context, "AddGameScreen") {
    buildGUI(*this, context, Panel::Kind::withExit);
    Clip& postit = child("postit");
    printStretched(postit, context.fonts, "use this script to embed this game to your site",
                   guiLine(headingSize))
        .setPosition(headingPosition);
    postit
        .addChild(GWidget::echo(context.fonts, context.links.embedCode(), codeOptions(), codeWidth))
        .setPosition(codePosition);

    Container& link =
        printStretched(postit, context.fonts, "click here to download (.zip)", guiLine(linkSize));
    link.setPosition(linkPosition);
    // The whole rectangle around the text takes the press, gaps between letters included. The
    // bounds are measured once, so the text must be printed before this.
    link.setHitArea(link.localBounds());
    onPress(link, [&context] { context.links.openDownload(); });
    onPress(postit.child("backButton"), [this] { flow().showOpenScreen(); });
}

}  // namespace orvanta
