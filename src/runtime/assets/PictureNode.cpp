/*
 * Builds a tree of nodes from nested JSON objects by calling `from` again for each entry of
 * "children", in file order. An absent key gives the field's default, while a value of the wrong
 * type makes the JSON library throw, which ends the whole build.
 */
#include "runtime/assets/PictureNode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace orvanta {
namespace {

std::optional<Rect> rectAt(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) return std::nullopt;
    // An array with fewer than four entries throws here; further entries are ignored.
    return Rect{found->at(0), found->at(1), found->at(2), found->at(3)};
}

}  // namespace

PictureNode PictureNode::from(const nlohmann::json& json) {
    PictureNode node;
    node.image = json.value("image", "");
    node.box = rectAt(json, "box");
    if (const auto frames = json.find("frames"); frames != json.end()) {
        node.frames = FrameRange{frames->at(0), frames->at(1)};
    }
    node.name = json.value("name", "");
    node.asset = json.value("asset", "");
    node.position = {json.value("x", 0.0), json.value("y", 0.0)};
    node.rotation = json.value("rotation", 0.0);
    node.scale = {json.value("scaleX", 1.0), json.value("scaleY", 1.0)};
    node.alpha = json.value("alpha", 1.0);
    node.visible = json.value("visible", true);
    node.pointer = json.value("pointer", true);
    node.hit = rectAt(json, "hit");
    // `Clip` divides by its frame count, so 0 or a negative number becomes 1.
    node.frameCount = std::max(1, json.value("frameCount", 1));
    node.labels = json.value("labels", node.labels);
    node.play = json.value("play", 0);
    node.spin = json.value("spin", 0.0);
    if (const auto children = json.find("children"); children != json.end()) {
        for (const auto& child : *children) node.children.push_back(from(child));
    }
    return node;
}

}  // namespace orvanta
