#pragma once

#include <cstddef>
#include <deque>
#include <memory>

namespace orvanta {

class ImageSource;
struct Bitmap;

/// Keeps the textures of pictures that have left the display from piling up. The newest stay, so
/// that going back to a screen is quick.
class TextureBudget {
public:
    /// Called when the image is about to get a texture of those pixels. Its owner holds one
    /// reference to it; any other is a picture that shows it.
    void admit(const std::weak_ptr<ImageSource>& image, const Bitmap& pixels);

private:
    struct Entry {
        std::weak_ptr<ImageSource> image;
        std::size_t bytes = 0;
    };

    /// The newest first.
    std::deque<Entry> entries_;
};

}  // namespace orvanta
