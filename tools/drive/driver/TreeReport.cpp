/*
 * Builds the report of what the stage shows. The objects from `shownWithin` become one flat list
 * in the order given, so the nesting of containers is not written down.
 */
#include "drive/driver/TreeReport.h"

#include <nlohmann/json.hpp>

#include "host/headless/ShownObjects.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace orvanta {
namespace {

// Keys without a useful value are left out: an empty name or asset, and the frame of a clip that
// has only one. A text field has `text` even when it is empty.
nlohmann::json describe(const DisplayObject& object) {
    const Rect box = object.stageBounds();
    nlohmann::json entry{{"box", {box.x, box.y, box.width, box.height}}};
    if (!object.name().empty()) entry["name"] = object.name();
    if (const auto* clip = dynamic_cast<const Clip*>(&object)) {
        if (!clip->asset().empty()) entry["asset"] = clip->asset();
        if (clip->frameCount() > 1) entry["frame"] = clip->currentFrame();
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) entry["text"] = field->text();
    return entry;
}

}  // namespace

nlohmann::json reportTree(const Stage& stage) {
    auto objects = nlohmann::json::array();
    for (const DisplayObject* object : shownWithin(stage)) objects.push_back(describe(*object));
    return {{"objects", std::move(objects)}};
}

}  // namespace orvanta
