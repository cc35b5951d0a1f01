#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"

namespace orvanta {

/// One node of a picture's tree as the bake step describes it: an image, or else a clip.
struct PictureNode {
    /// The image's file within the pack.
    std::string image;
    /// Where the image goes, or the clip's stated bounding box.
    std::optional<Rect> box;
    /// The frames of its container on which it exists; all of them when absent.
    std::optional<FrameRange> frames;

    std::string name;
    /// Another picture that the clip is an instance of.
    std::string asset;
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    double alpha = 1;
    bool visible = true;
    bool pointer = true;
    std::optional<Rect> hit;
    int frameCount = 1;
    std::map<std::string, int> labels;
    /// Ticks a frame when it plays by itself, else 0.
    int play = 0;
    double spin = 0;
    std::vector<PictureNode> children;

    /// Throws the JSON library's errors.
    static PictureNode from(const nlohmann::json& json);
};

}  // namespace orvanta
