#pragma once

#include <span>
#include <vector>

#include "gamecore/map/MapLayers.h"
#include "trackmodel/Common.h"

namespace orvanta {

/// What the player sees of the markers: speed signs, end signs, switch signs and route arrows.
class Signs {
public:
    Signs(MapLayers& layers, PictureLibrary& pictures, Common& com)
        : layers_(layers), pictures_(pictures), com_(com) {}

    /// Carries the markers' settings into the network, and draws every sign anew.
    void updateSignLayer(std::span<const LevelMarker> markers);
    void removeSigns();

    /// Shows a copy of a marker's speed sign above the trains and the scenery, if it has one.
    void raiseSign(const LevelMarker& marker);
    void lowerSigns() { layers_.signOverLayer.removeChildren(); }

private:
    struct SpeedSign {
        const LevelMarker* marker;
        std::string_view asset;
        double rotation;
    };

    void drawSigns(const LevelMarker& marker, int point);

    MapLayers& layers_;
    PictureLibrary& pictures_;
    Common& com_;
    std::vector<SpeedSign> speedSigns_;
};

}  // namespace orvanta
