#pragma once

#include "runtime/assets/PictureLibrary.h"
#include "runtime/text/FontLibrary.h"

namespace orvanta {

/// The tutorials and the hint that lie on the maps of some early levels.
class Notes {
public:
    Notes(Container& tutorialLayer, PictureLibrary& pictures, FontLibrary& fonts)
        : layer_(tutorialLayer), pictures_(pictures), fonts_(fonts) {}

    /// Shows that level's note in place of any other, if it has one.
    void showTutorial(int levelId);
    void hideTutorial() { layer_.removeChildren(); }

private:
    Clip& addNote(std::string_view asset);
    void buildTutorial1();
    void buildTutorial2();
    void buildTutorial3();
    void buildHint1();
    Clip& buildCowNote(std::string_view asset, int width);

    Container& layer_;
    PictureLibrary& pictures_;
    FontLibrary& fonts_;
};

}  // namespace orvanta
