#include "runtime/assets/TextureBudget.h"

#include <gmock/gmock.h>

#include <array>

#include "host/headless/NullRenderer.h"
#include "runtime/display/Image.h"

namespace orvanta {
namespace {

TEST(TextureBudget, DropsTheOldestIdleTexturesAndNeverOneThatIsShown) {
    TextureBudget budget;
    NullRenderer renderer;
    const Rect area{0, 0, 1024, 1024};
    std::array<std::shared_ptr<ImageSource>, 6> images;
    std::vector<std::size_t> loads;
    for (std::size_t i = 0; i < images.size(); ++i) {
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
    for (const std::size_t i : {0, 5, 4, 3, 2, 1}) images[i]->paint({renderer}, area);
    EXPECT_THAT(loads, testing::ElementsAre(1));
}

}  // namespace
}  // namespace orvanta
