/*
 * Puts up the tutorial and hint notes that belong to certain levels. showTutorial takes away the
 * old note and picks a builder by level id; the builder places the note's picture and prints texts
 * into its named children. Those names must match the ones inside the picture assets.
 */
#include "gamecore/map/Notes.h"

#include "gamecore/PostitText.h"
#include "trackmodel/Common.h"

namespace orvanta {

namespace {

constexpr int noteWidth = 200;
constexpr int hintWidth = 170;
constexpr int noteSize = 13;
constexpr int cowNoteSize = 10;

}  // namespace

void Notes::showTutorial(int levelId) {
    // Comes before the choice, so that a level without a note does not keep the last one's.
    hideTutorial();
    switch (levelId) {
        case 1: buildTutorial1(); break;
        case 2: buildTutorial2(); break;
        case 4: buildHint1(); break;
        case 8: buildTutorial3(); break;
        // Levels other than 1, 2, 4 and 8 get no note.
        default: break;
    }
}

/// Notes are drawn in the coordinates of the game area, not of the map.
Clip& Notes::addNote(std::string_view asset) {
    Clip& note = layer_.addChild(pictures_.create(asset));
    note.setPosition(Common::backgroundOffset);
    return note;
}

void Notes::buildTutorial1() {
    const Clip& note = addNote("Tutorial1");
    printStretched(note.child("postit1").child("bodyText"), fonts_,
                   "avoid trains crashing into each other", guiParagraph(noteSize), noteWidth);
    // The second slip explains the start and stop signs, while the first holds the general
    // warning.
    const Clip& legend = note.child("postit2");
    printStretched(legend.child("startText"), fonts_, "= start train", guiLine(noteSize),
                   noteWidth);
    printStretched(legend.child("stopText"), fonts_, "= stop train", guiLine(noteSize), noteWidth);
    printStretched(legend.child("bodyText"), fonts_, "click here to stop or start the train",
                   guiParagraph(noteSize, TextAlign::center), noteWidth);
}

void Notes::buildTutorial2() {
    const Clip& legend = addNote("Tutorial2").child("postit1");
    printStretched(legend.child("switchText"), fonts_, "= switch point", guiLine(noteSize),
                   noteWidth);
    printStretched(legend.child("bodyText"), fonts_, "click here to switch tracks",
                   guiParagraph(noteSize, TextAlign::center), noteWidth);
}

void Notes::buildTutorial3() {
    buildCowNote("Tutorial3", noteWidth);
}

void Notes::buildHint1() {
    // Carries the same text as the third tutorial but is given a width of 170 instead of 200, and
    // shows the hand cursor.
    buildCowNote("Hint1", hintWidth).setHandCursor(true);
}

// Shared by the third tutorial and the hint, so a change of wording reaches both. The text is set
// at size 10, not 13 as in the other notes. The note is handed back so that the caller can adjust
// it.
Clip& Notes::buildCowNote(std::string_view asset, int width) {
    Clip& note = addNote(asset);
    // Holds the cow in the note still on its first frame.
    note.child("cow").gotoAndStop(1);
    printStretched(note.child("postit1").child("bodyText"), fonts_,
                   "click on the cow to make it go a different direction.<br/><br/>"
                   "get bonus points for saving their lives.",
                   guiParagraph(cowNoteSize), width);
    return note;
}

}  // namespace orvanta
