#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/render/Bitmap.h"

namespace orvanta {

class AssetSource;
class ImageSource;
struct PictureNode;

/// The named pictures and screens of one pack. Pixels are loaded when they are first drawn, so
/// making and measuring a picture is cheap. An unknown name throws `AssetError`.
class PictureLibrary {
public:
    PictureLibrary(AssetSource& source, std::string pack);
    ~PictureLibrary();

    /// A new instance, on its first frame.
    [[nodiscard]] std::shared_ptr<Clip> create(std::string_view name);
    /// Makes an empty clip an instance; for classes that derive from `Clip`.
    void fill(Clip& clip, std::string_view name);

    /// Decodes all of a picture now, so that drawing it is quick. Needs no renderer.
    void preload(std::string_view name);
    /// The pixels of a picture that is one plain drawing.
    [[nodiscard]] Bitmap pixels(std::string_view name);

    [[nodiscard]] bool contains(std::string_view name);
    [[nodiscard]] std::vector<std::string> names();

private:
    struct Index;

    Index& index();
    const PictureNode& find(std::string_view name);
    void preload(const PictureNode& node);
    void build(Clip& clip, const PictureNode& node);
    std::shared_ptr<DisplayObject> buildChild(const PictureNode& node);
    std::shared_ptr<ImageSource> imageSource(const std::string& file);

    AssetSource& source_;
    std::string pack_;
    std::unique_ptr<Index> index_;
};

}  // namespace orvanta
