#pragma once

#include <optional>
#include <vector>

#include "runtime/Runtime.h"
#include "second_game/field/Castle.h"
#include "second_game/field/Troops.h"
#include "second_game/rules/Commander.h"

namespace orvanta::battle {

class Animal;

/// The battle as it is shown: the rules' battlefield, its commanders, and the clips that follow it.
class Field {
public:
    Field(Clip& document, Runtime& runtime);

    /// "Area": the terrain. All that stands on it lets the pointer through.
    [[nodiscard]] Clip& plocha() { return plocha_; }
    [[nodiscard]] const Battlefield& battlefield() const { return battlefield_; }
    [[nodiscard]] bool running() const;
    /// The first base whose hit area overlaps the box and which the test accepts.
    [[nodiscard]] std::optional<BaseIndex> findBase(const Rect& box,
                                                    bool (*accepts)(const Base&)) const;

    void showTerrain(int level);
    /// Puts the bases as the level's layout has them, stopped.
    void layOut(int level);
    void start();
    /// Stops the bases and shows them at rest.
    void restBases();
    /// Stops the bases and disbands their troops.
    void stopBases();

    /// One tick of the bases and the troops.
    void cycle();
    /// A soldier who has run into the animal strikes it and falls. Answers whether he killed it.
    bool fight(Animal& animal);
    void send(BaseIndex from, BaseIndex to);
    void halve(BaseIndex base);
    /// Rings these bases and no others.
    void highlight(std::optional<BaseIndex> first, std::optional<BaseIndex> second);

private:
    void show();

    PictureLibrary& pictures_;
    Random& random_;
    Clip& plocha_;
    /// "Little ball": the layer just above the terrain, which holds its ornaments.
    Clip& gulicka_;
    Troops troops_;
    std::vector<Castle> castles_;
    Battlefield battlefield_;
    std::vector<Commander> commanders_;
};

}  // namespace orvanta::battle
