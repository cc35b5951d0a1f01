/*
 * Builds clips from the node trees in a pack's pictures.json, which is read on first need and then
 * kept. A name leads to a node, and build() applies that node to a clip, following references to
 * other assets by name and making the children recursively. Image sources are kept by file, so
 * pictures that use the same file share one source, and making a clip reads no pixels.
 */
#include "runtime/assets/PictureLibrary.h"

#include <nlohmann/json.hpp>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/PictureNode.h"
#include "runtime/assets/TextureBudget.h"
#include "runtime/display/Image.h"
#include "runtime/platform/AssetSource.h"

namespace orvanta {

// Maps keep their elements in place as they grow, so references to nodes and image entries stay
// valid while others are added. The transparent comparison lets a `string_view` be looked up
// without making a string.
struct PictureLibrary::Index {
    std::map<std::string, PictureNode, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<ImageSource>> images;
    TextureBudget budget;
};

PictureLibrary::PictureLibrary(AssetSource& source, std::string pack)
    : source_(source), pack_(std::move(pack)) {}

// Defined here because `Index` is incomplete in the header, and the unique pointer needs the whole
// type to delete it.
PictureLibrary::~PictureLibrary() = default;

std::shared_ptr<Clip> PictureLibrary::create(std::string_view name) {
    auto clip = std::make_shared<Clip>();
    fill(*clip, name);
    return clip;
}

void PictureLibrary::fill(Clip& clip, std::string_view name) {
    build(clip, find(name));
    // Set after building, because a node that refers to another asset fills the same clip with
    // that one first, which sets the inner name.
    clip.setAsset(std::string(name));
}

void PictureLibrary::preload(std::string_view name) {
    preload(find(name));
}

// Walks the tree as build() does, but makes no clips. The sources it preloads are the cached ones
// that later clips receive.
void PictureLibrary::preload(const PictureNode& node) {
    if (!node.image.empty()) imageSource(node.image)->preload();
    if (!node.asset.empty()) preload(node.asset);
    for (const PictureNode& child : node.children) preload(child);
}

Bitmap PictureLibrary::pixels(std::string_view name) {
    const PictureNode& picture = find(name);
    // Only the node's own children count, so a picture that merely refers to another asset is
    // refused too.
    if (picture.children.size() != 1 || picture.children.front().image.empty()) {
        throw AssetError("the picture \"" + std::string(name) + "\" is not one plain drawing");
    }
    return imageSource(picture.children.front().image)->load();
}

bool PictureLibrary::contains(std::string_view name) {
    return index().pictures.count(name) != 0;
}

std::vector<std::string> PictureLibrary::names() {
    std::vector<std::string> all;
    for (const auto& [name, picture] : index().pictures) all.push_back(name);
    return all;
}

PictureLibrary::Index& PictureLibrary::index() {
    if (index_) return *index_;
    const std::string path = pack_ + "/pictures.json";
    auto loaded = std::make_unique<Index>();
    try {
        const auto json = nlohmann::json::parse(source_.read(path));
        for (const auto& entry : json.items()) {
            loaded->pictures[entry.key()] = PictureNode::from(entry.value());
        }
    } catch (const nlohmann::json::exception&) {
        throw AssetError("the asset " + path + " is damaged");
    }
    // Stored only when all of it has been parsed, so after a failure the next call starts afresh.
    index_ = std::move(loaded);
    return *index_;
}

const PictureNode& PictureLibrary::find(std::string_view name) {
    const auto& pictures = index().pictures;
    const auto found = pictures.find(name);
    if (found == pictures.end()) {
        throw AssetError("the picture \"" + std::string(name) + "\" is missing from " + pack_);
    }
    return found->second;
}

/// Gives the clip the node's content, and leaves its name and its place alone.
void PictureLibrary::build(Clip& clip, const PictureNode& node) {
    // Comes first, so that the node's own settings override those of the asset and its children
    // are added after the asset's.
    if (!node.asset.empty()) fill(clip, node.asset);
    if (node.box) clip.setBox(node.box);
    if (node.hit) clip.setHitArea(node.hit);
    if (!node.pointer) clip.setPointerEnabled(false);
    if (node.spin != 0) clip.setSpin(node.spin);
    // A node can lengthen its asset but not shorten it: 10 frames from the asset and 4 here stay
    // 10.
    clip.setFrameCount(std::max(clip.frameCount(), node.frameCount));
    for (const auto& [label, frame] : node.labels) clip.setLabel(label, frame);
    if (node.play > 0) {
        clip.setTicksPerFrame(node.play);
        clip.play();
    }
    for (const PictureNode& child : node.children) {
        if (child.frames) {
            clip.addChildOn(*child.frames, buildChild(child));
        } else {
            clip.addChild(buildChild(child));
        }
    }
}

std::shared_ptr<DisplayObject> PictureLibrary::buildChild(const PictureNode& node) {
    // An image is a leaf: only the file and the box of its node are used, and the name, position
    // and other settings are not.
    if (!node.image.empty()) {
        return std::make_shared<Image>(imageSource(node.image), node.box.value_or(Rect{}));
    }
    auto clip = std::make_shared<Clip>();
    build(*clip, node);
    clip->setName(node.name);
    clip->setPosition(node.position);
    clip->setRotation(node.rotation);
    clip->setScale(node.scale);
    clip->setAlpha(node.alpha);
    clip->setVisible(node.visible);
    return clip;
}

std::shared_ptr<ImageSource> PictureLibrary::imageSource(const std::string& file) {
    // Adds an empty entry if the file is new, which is filled below.
    auto& image = index().images[file];
    if (image) return image;
    const std::string path = pack_ + '/' + file;
    const auto request = [this, path] { return source_.request(path, Urgency::now); };
    // The entry is captured by reference because it is still null here; a copy would stay null. By
    // the time the pixels are loaded it holds the source, which the budget needs.
    const auto load = [this, &image, path] {
        auto bitmap = Bitmap::decode(source_.read(path));
        if (!bitmap) throw AssetError("the asset " + path + " is damaged");
        index_->budget.admit(image, *bitmap);
        return std::move(*bitmap);
    };
    image = std::make_shared<ImageSource>(load, Lifetime::lasting, request);
    return image;
}

}  // namespace orvanta
