#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gamecore/GameSound.h"
#include "gamecore/GameState.h"
#include "gamecore/map/Cow.h"
#include "gamecore/map/InkMarks.h"
#include "gamecore/map/MapLayers.h"

namespace orvanta {

/// The cows of the loaded level. Keeps `totalCows` and `cowsSaved`.
class Herds {
public:
    /// Seconds of game time between two calls of `cowHitFrame`.
    static constexpr double hitPeriod = 0.2;

    Herds(MapLayers& layers, PictureLibrary& pictures, const GFrame& frame, Random& random,
          GameState& game, GameSound& sound, InkMarks& marks)
        : layers_(layers),
          pictures_(pictures),
          frame_(frame),
          random_(random),
          game_(game),
          sound_(sound),
          marks_(marks) {}

    /// Replaces the cows by a fresh herd about each of those centres.
    void resetCows(std::span<const Vec2> centers);
    void removeCows();

    void updateCows(double dt);
    /// Takes the cows that are hit off the map.
    void cowHitFrame(std::span<const Train> trains);

    /// Herd by herd, those that were hit included.
    [[nodiscard]] const std::vector<std::shared_ptr<Cow>>& cows() const { return cows_; }

private:
    void addCowGroup(Vec2 center);
    void addCow(Vec2 center, const std::shared_ptr<DisplayObject>& radiusClip);
    void clickCow(Cow& cow);

    MapLayers& layers_;
    PictureLibrary& pictures_;
    const GFrame& frame_;
    Random& random_;
    GameState& game_;
    GameSound& sound_;
    InkMarks& marks_;
    std::vector<std::shared_ptr<Cow>> cows_;
};

}  // namespace orvanta
