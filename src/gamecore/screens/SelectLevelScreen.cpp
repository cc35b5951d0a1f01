#include "gamecore/screens/SelectLevelScreen.h"

#include "com/lib/GString.h"
#include "gamecore/PostitText.h"
#include "gamecore/screens/Panel.h"

namespace orvanta {

namespace {

constexpr int columns = 6;
constexpr Vec2 gridOrigin{125, 145};
constexpr Vec2 cellSize{90, 70};

constexpr int numberSize = 20;
constexpr Vec2 numberPosition{-22, -16};
constexpr Vec2 restingShadow{4, 4};
/// Under the pointer the paper moves back by this and the shadow on, so that it seems to rise.
constexpr Vec2 rise{2, 2};

/// Each lies a little askew, by a rule of its cell, as if stuck on by hand.
void stickOn(Container& tile, int row, int column) {
    const int jitter = (3 * column + 5 * row) % 4;
    tile.setPosition(gridOrigin +
                     Vec2{cellSize.x * column + jitter, cellSize.y * row + (jitter + 1) % 4});
    tile.setRotation(jitter - 2);
}

}  // namespace

SelectLevelScreen::SelectLevelScreen(const ScreenContext& context, int levelCount)
    : Screen(context, "SelectLevelScreen") {
    buildGUI(*this, context, Panel::Kind::withExit);
    for (int row = 0; row * columns < levelCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int levelId = 1 + row * columns + (row % 2 == 0 ? column : columns - 1 - column);
            if (levelId <= levelCount) addLevelTile(levelId, row, column);
        }
    }
}

void SelectLevelScreen::addLevelTile(int levelId, int row, int column) {
    PictureLibrary& pictures = context().pictures;
    const std::string number = GString::prefill(std::to_string(levelId), "0", 2);

    auto& tile = addNew();
    tile.setName("level" + number);
    stickOn(tile, row, column);
    Clip& shadow = tile.addChild(pictures.create("SelectLevelPostitShadow"));
    shadow.setPosition(restingShadow);
    auto& paper = tile.addNew();
    paper.addChild(pictures.create("SelectLevelPostit"));
    printStretched(paper, context().fonts, number, guiLine(numberSize)).setPosition(numberPosition);

    // An unseen twin takes the pointer, so that the paper cannot rise out from under it.
    Clip& button = tile.addChild(pictures.create("SelectLevelPostit"));
    button.setAlpha(0);
    addSelectLevelEvents({shadow, paper, button}, levelId);
}

void SelectLevelScreen::addSelectLevelEvents(const LevelTile& postit, int levelId) {
    onPress(postit.button, [this, levelId] { flow().startGame(levelId); });
    postit.button.listen(events::pointerOver, [this, postit] {
        context().sound.playSfx(Sfx::mouseOver);
        postit.paper.setPosition(-rise);
        postit.shadow.setPosition(restingShadow + rise);
    });
    postit.button.listen(events::pointerOut, [postit] {
        postit.paper.setPosition({});
        postit.shadow.setPosition(restingShadow);
    });
}

}  // namespace orvanta
