/*
 * Turns a tree of nodes into JSON and writes image files on the way. A node with a piece becomes
 * an image and any other a clip, whose children go through the same entry point again, so the tree
 * is walked depth first and keeps its order from bottom to top. The table of file contents lasts
 * as long as the writer, so equal images anywhere in its trees share one file.
 */
#include "bake/pictures/PictureWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/pictures/Files.h"

namespace orvanta::bake {
namespace {

using nlohmann::json;

/// Four decimals at most, and none for a whole number.
json rounded(double number) {
    constexpr double steps = 1e4;
    // 0.12346 becomes 0.1235, while 1.00004 becomes 1 and is stored as an integer.
    const double value = std::round(number * steps) / steps;
    return value == std::round(value) ? json(std::lround(value)) : json(value);
}

json toJson(const Box& box) {
    return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

}  // namespace

// The image maker is held by reference and must outlive the writer.
PictureWriter::PictureWriter(std::string asset, std::filesystem::path packFolder,
                             const ImageMaker& images)
    : asset_(std::move(asset)), packFolder_(std::move(packFolder)), images_(images) {}

json PictureWriter::write(const Node& node) {
    json description = node.piece ? writeImage(*node.piece) : writeClip(node);
    // Setting a key on a null value would turn it into an object, and an image without ink would
    // then reach the tree.
    if (node.frames && !description.is_null()) {
        description["frames"] = {node.frames->first, node.frames->last};
    }
    return description;
}

json PictureWriter::writeImage(const Piece& piece) {
    const std::optional<Image> image = images_.make(piece);
    if (!image) return nullptr;
    // The number counts the distinct images so far, from 0. For a repeated image emplace inserts
    // nothing and returns the earlier entry, so the new name is dropped and no number is skipped.
    const std::string number = std::to_string(filesByContent_.size());
    const auto [file, isNew] = filesByContent_.emplace(
        image->bytes, "images/" + asset_ + "." + number + "." + image->extension);
    if (isNew) writeFile(packFolder_ / file->second, image->bytes);
    return {{"image", file->second}, {"box", toJson(image->box)}};
}

json PictureWriter::writeClip(const Node& clip) {
    json description = json::object();
    // Values arrive here already rounded, so a scale of 1.00002 equals the usual 1 and is left
    // out.
    const auto put = [&](const char* key, const json& value, const json& usual) {
        if (value != usual) description[key] = value;
    };
    put("name", clip.name, "");
    put("asset", clip.asset, "");
    put("x", rounded(clip.placement.x), 0);
    put("y", rounded(clip.placement.y), 0);
    put("rotation", rounded(clip.placement.rotation), 0);
    put("scaleX", rounded(clip.placement.scaleX), 1);
    put("scaleY", rounded(clip.placement.scaleY), 1);
    put("alpha", rounded(clip.alpha), 1);
    put("visible", clip.visible, true);
    put("pointer", clip.takesPointer, true);
    put("frameCount", clip.frameCount, 1);
    put("labels", clip.labels, json::object());
    put("play", clip.ticksPerFrame, 0);
    put("spin", rounded(clip.spin), 0);
    if (clip.box) description["box"] = toJson(*clip.box);
    if (clip.hit) description["hit"] = toJson(*clip.hit);
    for (const Node& child : clip.children) {
        json written = write(child);
        // The first push creates the array, so a clip without written children has no `children`
        // key.
        if (!written.is_null()) description["children"].push_back(std::move(written));
    }
    return description;
}

}  // namespace orvanta::bake
