#pragma once

#include "gamecore/screens/Screen.h"

namespace orvanta {

/// A post-it for every level, in rows that snake down the page.
class SelectLevelScreen final : public Screen {
public:
    SelectLevelScreen(const ScreenContext& context, int levelCount);

private:
    struct LevelTile {
        DisplayObject& shadow;
        DisplayObject& paper;
        DisplayObject& button;
    };

    void addLevelTile(int levelId, int row, int column);
    void addSelectLevelEvents(const LevelTile& postit, int levelId);
};

}  // namespace orvanta
