#pragma once

#include <optional>

#include "catalogue/LevelRecord.h"
#include "levelcheck/fairness/Ink.h"
#include "runtime/Runtime.h"

namespace orvanta::levelcheck {

/// What lies over a level's paper, as the baked pictures have it.
struct Sight {
    /// The position in the playing order chooses the notes. The runtime's pictures cannot be drawn
    /// on a screen afterwards.
    Sight(Runtime& runtime, const LevelLayout& layout, std::optional<int> levelId);

    /// Nothing of a train there can be seen.
    [[nodiscard]] bool hides(Vec2 point) const;
    /// A train there is in plain view.
    [[nodiscard]] bool shows(Vec2 point) const;

    Ink panel;
    Ink notes;
    /// The scenery that trains are meant to run beneath.
    Ink roofs;
    /// The scenery that a cow may stand on.
    Ink pasture;
    /// All other scenery.
    Ink obstacles;
    std::vector<Vec2> herds;
};

}  // namespace orvanta::levelcheck
