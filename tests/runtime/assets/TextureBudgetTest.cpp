/*
 * Finds out which textures a TextureBudget drops by noting which images must be loaded again when
 * they are painted a second time.
 */
#include "runtime/assets/TextureBudget.h"

#include <gmock/gmock.h>

#include <array>

#include "host/headless/NullRenderer.h"
#include "runtime/display/Image.h"

namespace orvanta {
namespace {

/// Paints six large images into the area, the first of them on show, and then paints them again.
std::vector<std::size_t> loadedTwice(const Rect& area) {
    TextureBudget budget;
    NullRenderer renderer;
    std::array<std::shared_ptr<ImageSource>, 6> images;
    std::vector<std::size_t> loads;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // `i` is copied because load() runs after the loop, on painting. By then images[i] is set,
        // as the call to admit() expects.
        const auto load = [&, i] {
            Bitmap fourMebibytes = Bitmap::blank(1024, 1024);
            budget.admit(images[i], fourMebibytes);
            loads.push_back(i);
            return fourMebibytes;
        };
        images[i] = std::make_shared<ImageSource>(load, Lifetime::lasting);
    }
    const Image shown(images[0], {});
    for (const auto& image : images) image->paint({renderer}, area);

    loads.clear();
    // Image 2 comes last, since loading it may push out another that is still to be checked. Image
    // 0 is the oldest but on show, so it stays.
    for (const std::size_t i : {0, 5, 4, 3, 2}) images[i]->paint({renderer}, area);
    return loads;
}

TEST(TextureBudget, DropsTheOldestIdleTexturesAndNeverOneThatIsShown) {
    EXPECT_THAT(loadedTwice({0, 0, 1024, 1024}), testing::ElementsAre(2));
    // Painting into a smaller area must not make the images count for less.
    EXPECT_THAT(loadedTwice({0, 0, 256, 256}), testing::ElementsAre(2)) << "when shown shrunken";
}

}  // namespace
}  // namespace orvanta
