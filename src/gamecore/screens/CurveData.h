#pragma once

#include "com/lib/MotionCurve.h"

namespace orvanta {

/// The paths on which things slide in from the right of the open screen.
struct CurveData {
    CurveData();

    MotionCurve rubberStart;
    MotionCurve pencilInstructions;
    MotionCurve pencilMoreGames;

    // For buttons that the screen does not have at present.
    MotionCurve facebookIcon;
    MotionCurve twitterIcon;
    MotionCurve pencilSelectLevel;
    MotionCurve pencilWalkthrough;
    MotionCurve pencilHighScores;
    MotionCurve pencilAddGame;
};

}  // namespace orvanta
