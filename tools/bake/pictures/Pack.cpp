/*
 * Bakes drawings one at a time into a pack folder, then joins the results into one index. A
 * drawing is laid out as a tree, a PictureWriter stores its images and describes the tree as JSON,
 * and that description goes to disk beside a depfile. The index step reads such descriptions back,
 * so it has to run after the pictures that it lists are baked. The two steps share no memory and
 * meet only in those files and in the images folder.
 */
#include "bake/pictures/Pack.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "bake/pictures/Files.h"
#include "bake/pictures/Layout.h"
#include "bake/pictures/PictureWriter.h"

namespace orvanta::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string forDepfile(const fs::path& file) {
    std::string escaped;
    for (const char character : file.string()) {
        if (character == ' ' || character == '#') escaped += '\\';
        escaped += character;
    }
    return escaped;
}

/// Adds every value that `key` has in a tree.
void collect(const json& node, const char* key, std::set<std::string>& values) {
    if (node.contains(key)) values.insert(node[key].get<std::string>());
    if (!node.contains("children")) return;
    for (const json& child : node["children"]) collect(child, key, values);
}

// Walks depth first through the instances below `asset`. Since `around` is a copy, it holds just
// the path from the top: a picture may occur twice side by side, but one inside itself fails the
// insert and throws, which also ends the recursion.
void checkInstances(const json& pictures, const std::string& asset, std::set<std::string> around) {
    if (!around.insert(asset).second) {
        throw std::runtime_error(asset + ".svg: holds an instance of itself");
    }
    std::set<std::string> instances;
    collect(pictures[asset], "asset", instances);
    for (const std::string& instance : instances) {
        // The next call looks the name up with operator[] on a const object, which requires the
        // key to exist.
        if (!pictures.contains(instance)) {
            throw std::runtime_error(asset + ".svg: the pack has no picture " + instance);
        }
        checkInstances(pictures, instance, around);
    }
}

}  // namespace

void Pack::bakePicture(const fs::path& drawingFile, const fs::path& styleFile,
                       const fs::path& description, const fs::path& cacheFolder) const {
    try {
        const Drawing drawing(drawingFile, styleFile);
        const ImageMaker images(cacheFolder);
        PictureWriter writer(drawingFile.stem(), folder, images);
        const json tree = writer.write(layOut(drawing));
        writeFile(description, tree.dump());

        std::string rule = forDepfile(description) + ":";
        for (const fs::path& source : drawing.sources()) rule += " " + forDepfile(source);
        // With the images listed too, the build bakes again when one of them has gone.
        std::set<std::string> written;
        collect(tree, "image", written);
        for (const std::string& image : written) rule += " " + forDepfile(folder / image);
        writeFile(description.string() + ".d", rule + "\n");
    } catch (const std::exception& error) {
        throw std::runtime_error(drawingFile.string() + ": " + error.what());
    }
}

void Pack::writeIndex(const std::vector<fs::path>& descriptions) const {
    json pictures = json::object();
    for (const fs::path& description : descriptions) {
        pictures[description.stem().string()] = json::parse(readFile(description));
    }
    std::set<std::string> images;
    // Every check comes before the first removal, so an instance that cannot be made leaves the
    // images and the old index as they were.
    for (const auto& picture : pictures.items()) {
        checkInstances(pictures, picture.key(), {});
        collect(picture.value(), "image", images);
    }

    // Iterating over a missing folder would throw, and a pack whose pictures have no images may
    // not have one yet.
    fs::create_directories(folder / "images");
    for (const fs::path& file : fs::directory_iterator(folder / "images")) {
        if (!images.contains("images/" + file.filename().string())) fs::remove(file);
    }
    writeFile(folder / "pictures.json", pictures.dump());
}

}  // namespace orvanta::bake
