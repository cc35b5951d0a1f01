#pragma once

#include "runtime/display/Clip.h"
#include "runtime/text/FontLibrary.h"

namespace orvanta::battle {

class Navigator;
class Progress;
class Sounds;

/// The map from which the player picks a level.
class LevelMap {
public:
    LevelMap(Clip& document, const Progress& progress, Navigator& navigator, Sounds& sounds,
             FontLibrary& fonts);

    void show();
    void hide() { mapa_.setVisible(false); }
    /// Shows the levels as won, open or locked.
    void activeM();
    /// Names the land in which a level lies. The bonus level lies in none.
    void mapaSet(int level);

private:
    [[nodiscard]] Clip& stop(int level) const;

    const Progress& progress_;
    /// "Map".
    Clip& mapa_;
    /// "Borders": the flag on the highest level open, whose number is its frame.
    Clip& hranice_;
};

}  // namespace orvanta::battle
