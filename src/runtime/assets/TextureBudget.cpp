/*
 * Walks the admitted images from newest to oldest, adds up those that no picture shows, and drops
 * textures once the sum passes the limit.
 */
#include "runtime/assets/TextureBudget.h"

#include "runtime/display/ImageSource.h"

namespace orvanta {
namespace {

constexpr std::size_t idleBytesKept = std::size_t{10} << 20U;

}  // namespace

void TextureBudget::admit(const std::weak_ptr<ImageSource>& image, const Bitmap& pixels) {
    // Dropping a part of a shared page would free nothing.
    if (sharesPage(pixels, Lifetime::lasting)) return;

    std::size_t idleBytes = 0;
    std::erase_if(entries_, [&](const Entry& entry) {
        // Counted before `lock`, which adds a reference of its own.
        const bool idle = entry.image.use_count() == 1;
        const std::shared_ptr<ImageSource> held = entry.image.lock();
        // An image admitted again loses its old entry and moves to the front.
        if (!held || held == image.lock()) return true;
        if (idle) idleBytes += entry.bytes;
        // With idle textures of 6, 3 and 4 MiB the sums 6 and 9 stay, and 13 drops the third.
        if (!idle || idleBytes <= idleBytesKept) return false;
        held->dropTexture();
        return true;
    });
    entries_.push_front({image, pixels.pixels.size()});
}

}  // namespace orvanta
