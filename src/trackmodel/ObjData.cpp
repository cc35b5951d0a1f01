/*
 * Holds the fixed table of scenery and gives each `ObjData` its own copy, so that measured sizes
 * can be written into it. Constructed without pictures, the copy keeps its boxes unmeasured; with
 * a `PictureLibrary`, `calcObjBound` fills them for every entry. The lookups hand out pointers
 * into that copy, which the class does not resize after construction.
 */
#include "trackmodel/ObjData.h"

#include <algorithm>
#include <array>

#include "runtime/assets/PictureLibrary.h"

namespace orvanta {
namespace {

// `obj_missing` must stay first, because `ObjData::missing` returns the front of the list. The
// names must stay distinct, since `find` stops at the first match and a later duplicate could not
// be reached. The texts are literals that live as long as the program, so copies of an entry may
// keep their views. `huge` does not follow from `scale` and has to be set for itself:
// `obj_pyramid_01` has a scale of 0.33 and is not huge.
constexpr auto table = std::to_array<ObjProto>({
    {.name = "obj_missing", .clip = "ObjMissing"},
    {.name = "obj_marker_cow", .clip = "CowMarker", .marker = true, .type = ObjMarkerType::cow},
    {.name = "obj_house_2", .clip = "ObjHouse02"},
    {.name = "obj_house_3", .clip = "ObjHouse03"},
    {.name = "obj_house_4", .clip = "ObjHouse04"},
    {.name = "obj_house_5", .clip = "ObjHouse05"},
    {.name = "obj_house_6", .clip = "ObjHouse06"},
    {.name = "obj_house_7", .clip = "ObjHouse07"},
    {.name = "obj_house_8", .clip = "ObjHouse08"},
    {.name = "obj_house_9", .clip = "ObjHouse09"},
    {.name = "obj_house_10", .clip = "ObjHouse10"},
    {.name = "obj_grass_01", .clip = "ObjGrass01"},
    {.name = "obj_tunnel_01", .clip = "ObjTunnel01"},
    {.name = "obj_tunnel_02", .clip = "ObjTunnel02"},
    {.name = "obj_tunnel_03", .clip = "ObjTunnel03"},
    {.name = "obj_lamp_01", .clip = "ObjLamp01"},
    {.name = "obj_tree_01", .clip = "ObjTree01"},
    {.name = "obj_tree_02", .clip = "ObjTree02"},
    {.name = "obj_tree_03", .clip = "ObjTree03"},
    {.name = "obj_tree_04", .clip = "ObjTree04"},
    {.name = "obj_tree_05", .clip = "ObjTree05"},
    {.name = "obj_tree_06", .clip = "ObjTree06"},
    {.name = "obj_tree_07", .clip = "ObjTree07"},
    {.name = "obj_tree_08", .clip = "ObjTree08"},
    {.name = "obj_station_01", .clip = "ObjStation01"},
    {.name = "obj_tower_01", .clip = "ObjTower01"},
    {.name = "obj_watertower_01", .clip = "ObjWaterTower01"},
    {.name = "obj_car_01", .clip = "ObjCar01"},
    {.name = "obj_car_02", .clip = "ObjCar02"},
    {.name = "obj_car_03", .clip = "ObjCar03"},
    {.name = "obj_bridge_01", .clip = "ObjBridge01"},
    {.name = "obj_river_01", .clip = "ObjRiver01"},
    {.name = "obj_road_01", .clip = "ObjRoad01"},
    {.name = "obj_road_02", .clip = "ObjRoad02"},
    {.name = "obj_barrel_01", .clip = "ObjBarrel01"},
    {.name = "obj_bench_01", .clip = "ObjBench01"},
    {.name = "obj_cow_01", .clip = "ObjCow01"},
    {.name = "obj_box_01", .clip = "ObjBox01"},
    {.name = "obj_overpass_01", .clip = "ObjOverpass01"},
    {.name = "obj_overpass_02", .clip = "ObjOverpass02"},
    {.name = "obj_cover_01", .clip = "ObjCover01"},
    {.name = "obj_pillar_01", .clip = "ObjPillar01"},
    {.name = "obj_embankment_01", .clip = "ObjEmbankment01"},
    {.name = "obj_mount_01", .clip = "ObjMount01", .scale = 0.5, .huge = true},
    {.name = "obj_mount_02", .clip = "ObjMount02", .scale = 0.5, .huge = true},
    {.name = "obj_chimney_01", .clip = "ObjChimney01"},
    {.name = "obj_mill_01", .clip = "ObjMill01", .anim = true},
    {.name = "obj_field_01", .clip = "ObjField01"},
    {.name = "obj_lake_01", .clip = "ObjLake01", .scale = 0.5, .huge = true},
    {.name = "obj_crop_01", .clip = "ObjCrop01", .scale = 0.5, .huge = true},
    {.name = "obj_tractor_01", .clip = "ObjTractor01"},
    {.name = "obj_truck_01", .clip = "ObjTruck01"},
    {.name = "obj_wood_01", .clip = "ObjWood01"},
    {.name = "obj_straw_01", .clip = "ObjStraw01"},
    {.name = "obj_pyramid_01", .clip = "ObjPyramid01", .scale = 0.33},
    {.name = "obj_sfinx_01", .clip = "ObjSfinx01"},
    {.name = "obj_easter_01", .clip = "ObjEaster01", .scale = 0.5, .huge = true},
    {.name = "obj_easter_02", .clip = "ObjEaster02", .scale = 0.5, .huge = true},
    {.name = "obj_iday_01", .clip = "ObjIday01", .scale = 0.33, .huge = true},
    {.name = "obj_liberty_01", .clip = "ObjLiberty01", .scale = 0.33, .huge = true},
    {.name = "obj_starwars_01", .clip = "ObjStarWars01", .scale = 0.33, .huge = true},
    {.name = "obj_cactus_01", .clip = "ObjCactus01"},
    {.name = "obj_cactus_02", .clip = "ObjCactus02"},
    {.name = "obj_cactus_03", .clip = "ObjCactus03"},
    {.name = "obj_camp_01", .clip = "ObjCamp01", .scale = 0.5, .huge = true},
    {.name = "obj_dune_01", .clip = "ObjDune01", .scale = 0.5, .huge = true},
    {.name = "obj_west_01", .clip = "ObjWest01", .scale = 0.5, .huge = true},
    {.name = "obj_west_02", .clip = "ObjWest02", .scale = 0.5, .huge = true},
    {.name = "obj_westcity_01", .clip = "ObjWestCity01", .scale = 0.5, .huge = true},
    {.name = "obj_godzilla_01", .clip = "ObjGodzilla01", .scale = 0.5, .huge = true},
    {.name = "obj_godzilla_02", .clip = "ObjGodzilla02", .scale = 0.5, .huge = true},
    {.name = "obj_pagoda_01", .clip = "ObjPagoda01", .scale = 0.5, .huge = true},
    {.name = "obj_star_01", .clip = "ObjStar01"},
    {.name = "obj_2011", .clip = "Obj2011", .scale = 0.5, .huge = true},
});

void calcObjBound(ObjProto& proto, PictureLibrary& pictures) {
    // Creates the picture just to measure it. `scale` is left out of the sum, so `obj_mount_01`
    // with its 0.5 still gets the full size of its picture.
    const Rect box = pictures.create(proto.clip)->bounds();
    // Keeps the size but drops the box's own position, so every bound starts at (0, 0) wherever
    // the picture's content lies about its origin.
    proto.bound = {0, 0, box.width, box.height};
    // The same margin of 2 that track blocks get, unless they are straights along x.
    proto.showBound = proto.bound.widened(2);
}

}  // namespace

// Copies the constant table, leaving `bound` and `showBound` at their defaults.
ObjData::ObjData() : objList_(table.begin(), table.end()) {}

// Delegating first fills `objList_`, so the loop has entries to measure. Each one has its picture
// created here, markers included, so the library must know every `clip` in the table.
ObjData::ObjData(PictureLibrary& pictures) : ObjData() {
    for (ObjProto& proto : objList_) calcObjBound(proto, pictures);
}

// Gathers the entries flagged `huge`, in table order. The pointers belong to this object's list,
// so they must not outlive it.
std::vector<const ObjProto*> ObjData::hugeObjList() const {
    std::vector<const ObjProto*> huge;
    for (const ObjProto& proto : objList_) {
        if (proto.huge) huge.push_back(&proto);
    }
    return huge;
}

const ObjProto* ObjData::find(std::string_view name) const {
    const auto found = std::find_if(objList_.begin(), objList_.end(),
                                    [&](const ObjProto& proto) { return proto.name == name; });
    return found != objList_.end() ? &*found : nullptr;
}

}  // namespace orvanta
