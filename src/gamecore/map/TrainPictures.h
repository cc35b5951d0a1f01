#pragma once

#include <map>

#include "gamecore/map/MapLayers.h"
#include "gamecore/traffic/Traffic.h"

namespace orvanta {

/// Shows the trains. It only follows them, and has no say in where they go.
class TrainPictures {
public:
    TrainPictures(MapLayers& layers, PictureLibrary& pictures)
        : layers_(layers), pictures_(pictures) {}

    /// Adds, moves and removes pictures until they show that traffic.
    void show(const Traffic& traffic);

private:
    struct CarriageClips {
        Clip& shadow;
        Clip& clip;
        Clip& hit;
        bool inUse = true;
    };

    CarriageClips& clipsOf(const Carriage& carriage);
    static void refreshCarriageClip(CarriageClips& clips, const Train& train, std::size_t index,
                                    double trainSpeed);
    CarriageClips& addCarriageClip(const Carriage& carriage);
    static void removeCarriageClip(const CarriageClips& clips);
    void removeUnusedClips();

    MapLayers& layers_;
    PictureLibrary& pictures_;
    /// By the carriage's id.
    std::map<int, CarriageClips> clips_;
};

}  // namespace orvanta
