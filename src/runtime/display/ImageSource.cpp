#include "runtime/display/ImageSource.h"

#include <utility>

namespace orvanta {
namespace {

/// The graphics device blends two pixels each way, and skips those between.
constexpr double mostPixelsPerOutputPixel = 2.25;

}  // namespace

bool ImageSource::request() {
    if (request_ && request_()) request_ = nullptr;
    return !request_;
}

void ImageSource::preload() {
    if (size_ != Vec2{}) return;
    preloaded_ = load_();
    size_ = {1.0 * preloaded_->width, 1.0 * preloaded_->height};
}

void ImageSource::paint(const Painter& painter, const Rect& area) {
    preload();
    std::optional<Bitmap> pixels = std::exchange(preloaded_, std::nullopt);
    const Vec2 reach = painter.density() * mostPixelsPerOutputPixel;
    const bool shrunk = size_.x > area.width * reach.x && size_.y > area.height * reach.y;

    std::unique_ptr<Texture>& texture = shrunk ? halvedTexture_ : texture_;
    if (!texture || texture->lost()) {
        if (!pixels) pixels = load_();
        if (shrunk) {
            pixels = pixels->halved();
            halvedOnPage_ = sharesPage(*pixels, lifetime_);
        }
        texture = painter.renderer.upload(*pixels, lifetime_);
    }
    const Rect source = shrunk ? Rect{1, 1, size_.x / 2, size_.y / 2} : Rect::between({}, size_);
    painter.renderer.draw(*texture, source, painter.transform * Matrix::onto(area), painter.alpha,
                          Blend::over);
}

void ImageSource::dropTexture() {
    texture_.reset();
    // Room on a shared page is never given back, so a second upload would only take more.
    if (!halvedOnPage_) halvedTexture_.reset();
}

}  // namespace orvanta
