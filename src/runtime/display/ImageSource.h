#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/render/Painter.h"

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
    /// Loads the pixels now, and keeps them for the first `paint`.
    void preload();
    /// Stretches the pixels over the area.
    void paint(const Painter& painter, const Rect& area);
    void dropTexture();

private:
    std::function<Bitmap()> load_;
    /// Dropped once it has said yes.
    std::function<bool()> request_;
    Lifetime lifetime_;
    /// Zero until the first load.
    Vec2 size_;
    std::optional<Bitmap> preloaded_;
    std::unique_ptr<Texture> texture_;
    /// For where the picture is shown so small that its thin lines would break up.
    std::unique_ptr<Texture> halvedTexture_;
    bool halvedOnPage_ = false;
};

}  // namespace orvanta
