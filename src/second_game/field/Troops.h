#pragma once

#include <vector>

#include "runtime/assets/PictureLibrary.h"
#include "second_game/rules/Battlefield.h"

namespace orvanta::battle {

/// Shows the soldiers who are on the road, and their clashes with the animals.
class Troops {
public:
    Troops(Container& layer, PictureLibrary& pictures)
        : pictures_(pictures), ranks_(layer.addNew()), clashes_(layer.addNew()) {}

    void show(const std::vector<Soldier>& soldiers);
    void showClash(Vec2 place);

private:
    PictureLibrary& pictures_;
    Container& ranks_;
    Container& clashes_;
    /// They are handed out anew on every tick, and those left over are hidden.
    std::vector<Clip*> figures_;
};

}  // namespace orvanta::battle
