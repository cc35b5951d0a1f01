/*
 * Sorts what lies over a level's paper into separate inks, by tracing the panel, the tutorial
 * notes and the blocks of the layout. Blocks whose prototype is a marker give herd positions and
 * no ink. The two questions at the end combine the inks, and a point can be neither hidden nor
 * shown, as beneath the panel.
 */
#include "levelcheck/fairness/Sight.h"

#include <algorithm>
#include <array>

#include "gamecore/GameArea.h"
#include "gamecore/map/MapLayers.h"
#include "gamecore/map/Notes.h"
#include "trackmodel/Common.h"

namespace orvanta::levelcheck {
namespace {

constexpr std::array roofKinds{"obj_tunnel", "obj_cover", "obj_overpass", "obj_star_"};
constexpr std::array pastureKinds{"obj_grass", "obj_field", "obj_crop", "obj_embankment"};

bool isOneOf(std::string_view name, std::span<const char* const> kinds) {
    // Kinds are beginnings of names, so one entry covers a whole family.
    return std::ranges::any_of(kinds, [&](const char* kind) { return name.starts_with(kind); });
}

void addNotes(Ink& ink, Runtime& runtime, int levelId) {
    const auto layer = std::make_shared<Container>();
    Notes(*layer, runtime.pictures, runtime.fonts).showTutorial(levelId);
    for (const auto& note : layer->children()) {
        // The arrows are meant to reach the controls.
        for (const auto& part : dynamic_cast<Container&>(*note).children()) {
            // A part that ignores the pointer is taken for an arrow, and it has to be hidden
            // before the layer is traced.
            if (!part->pointerEnabled()) part->setVisible(false);
        }
    }
    ink.add(*layer, "a note");
}

}  // namespace

Sight::Sight(Runtime& runtime, const LevelLayout& layout, std::optional<int> levelId) {
    const auto layer = std::make_shared<Container>();
    panel.add(placePicture(*layer, runtime.pictures, "GUI", Common::backgroundOffset), "the panel");
    if (levelId) addNotes(notes, runtime, *levelId);

    const ObjData prototypes;
    for (const LevelBlock& block : layout.blocks) {
        const ObjProto* proto = prototypes.find(block.name);
        // A block without a prototype leaves neither ink nor herd.
        if (proto == nullptr) continue;
        if (proto->marker) {
            herds.push_back({block.x, block.y});
            continue;
        }
        // Roofs are tried first, and a name in neither list counts as an obstacle, so a new kind
        // of scenery gets the strictest treatment until it is listed.
        Ink& ink = isOneOf(block.name, roofKinds)      ? roofs
                   : isOneOf(block.name, pastureKinds) ? pasture
                                                       : obstacles;
        ink.add(placeBlock(*layer, runtime.pictures, proto->clip, block), proto->name);
    }
}

bool Sight::hides(Vec2 point) const {
    // Everything beyond the opening counts as hidden, which lets trains come and go outside the
    // frame.
    return !mapOpening.contains(point) || roofs.covers(point);
}

bool Sight::shows(Vec2 point) const {
    return !hides(point) && !panel.covers(point) && !notes.covers(point);
}

}  // namespace orvanta::levelcheck
