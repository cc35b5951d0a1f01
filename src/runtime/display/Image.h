#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Renderer.h"

namespace orvanta {

/// Pixels that any number of images share, fetched again whenever their texture is lost.
class ImageSource {
public:
    /// `request` sends for pixels that may not be at hand yet, and answers whether they are.
    ImageSource(std::function<Bitmap()> load, Lifetime lifetime, std::function<bool()> request = {})
        : load_(std::move(load)), request_(std::move(request)), lifetime_(lifetime) {}

    /// Whether the pixels can be loaded now.
    bool request();
    [[nodiscard]] Bitmap load() const { return load_(); }
    const Texture& texture(Renderer& renderer);
    void dropTexture() { texture_.reset(); }

private:
    std::function<Bitmap()> load_;
    /// Dropped once it has said yes.
    std::function<bool()> request_;
    Lifetime lifetime_;
    std::unique_ptr<Texture> texture_;
};

/// Pixels stretched over a box.
class Image final : public DisplayObject {
public:
    Image(std::shared_ptr<ImageSource> source, const Rect& box)
        : source_(std::move(source)), area_(box) {}
    /// One unit a pixel, from the origin.
    explicit Image(Bitmap bitmap);

    bool requestPictures() override { return source_->request(); }

protected:
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paintContent(const Painter& painter) override;

private:
    std::shared_ptr<ImageSource> source_;
    Rect area_;
};

}  // namespace orvanta
