/*
 * Bakes small SVG pictures into a scratch folder and checks the resulting tree, pixels, files and
 * error messages. The fixture writes the shared style and parts first, since the pictures refer to
 * them; a bake then goes from SVG to a JSON file per picture and on to an index, from which the
 * tests read the tree. Cache and pack outlive a single bake, so a test that bakes twice sees what
 * is reused and what is dropped.
 */
#include <gmock/gmock.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <array>
#include <nlohmann/json.hpp>

#include "bake/pictures/Files.h"
#include "bake/pictures/Pack.h"
#include "bake/pictures/Preview.h"

namespace orvanta::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using Rgba = std::array<int, 4>;

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // The filter shifts its source by 8 and then by 8 again, so ink reaches 16 units to the
        // right of the shape.
        writeFile(top / "style.svg", R"svg(<svg><style>:root { --red: #ff0000; }</style>
            <filter id="far" x="0" y="0" width="9" height="1">
              <feOffset dx="8" result="a"/><feOffset dx="8" result="b"/>
              <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="a"/><feMergeNode in="b"/></feMerge>
            </filter></svg>)svg");
        writeFile(top / "pack/parts.svg",
                  R"(<svg><defs><rect id="tile" width="10" height="10"/></defs></svg>)");
    }
    ~BakeTest() override { fs::remove_all(top); }

    fs::path draw(const std::string& asset, const std::string& content) {
        fs::path file = top / "pack/folder" / (asset + ".svg");
        writeFile(file, R"(<svg viewBox="0 0 4 4" data-density="1">)" + content + "</svg>");
        return file;
    }

    /// Bakes a pack whose only picture, Card, has this content, and gives that picture's tree.
    json bake(const std::string& content) {
        // The index is built from the picture's JSON file, so the picture has to be baked first.
        pack.bakePicture(draw("Card", content), top / "style.svg", top / "Card.json", cache);
        pack.writeIndex({top / "Card.json"});
        return json::parse(readFile(pack.folder / "pictures.json"))["Card"];
    }

    Rgba pixel(const json& image, int x, int y) const {
        const fs::path file = pack.folder / image.at("image").get<std::string>();
        int width = 0;
        int height = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, nullptr, 4);
        if (pixels == nullptr) throw std::runtime_error("cannot decode " + file.string());
        // Four bytes a pixel, row after row: in an image 6 wide, pixel (1, 1) starts at byte 4 *
        // (6 + 1) = 28.
        const stbi_uc* at = pixels + 4 * (y * width + x);
        const Rgba colour{at[0], at[1], at[2], at[3]};
        stbi_image_free(pixels);
        return colour;
    }

    static auto filesIn(const fs::path& folder) {
        return std::distance(fs::directory_iterator(folder), {});
    }

    // The process id keeps tests that run at the same time out of each other's folder. `cache` and
    // `pack` are initialised from `top`, so it has to be declared before them.
    fs::path top = fs::temp_directory_path() / ("orvanta-bake-" + std::to_string(getpid()));
    fs::path cache = top / "cache";
    Pack pack{top / "baked"};
};

TEST_F(BakeTest, MarksBecomeTheTree) {
    // Places and alphas multiply through unnamed groups: translate(10) scale(-2 2) puts the child
    // at (1, 1) at x = 10 - 2 = 8 and y = 2, and .5 within .5 gives 0.25. Frames are cut to those
    // of the unnamed group around them: 4-6 within 2-5 leaves 4 to 5, yet the button still counts
    // 6 frames.
    const struct {
        const char* what;
        const char* svg;
        const char* tree;
    } cases[] = {
        {"a named child is placed, and drawn in its own units",
         R"svg(<rect id="a" transform="translate(5 6) rotate(90)" display="none" width="2" height="3"/>)svg",
         R"({"children":[{"name":"a","x":5,"y":6,"rotation":90,"visible":false,
             "children":[{"image":"images/Card.0.png","box":[-1,-1,4,5]}]}]})"},
        {"unnamed groups hand their place and alpha down",
         R"svg(<g transform="translate(10) scale(-2 2)" opacity=".5">
                 <g data-name="a" transform="translate(1,1)" opacity=".5"/></g>)svg",
         R"({"children":[{"name":"a","x":8,"y":2,"scaleX":-2,"scaleY":2,"alpha":0.25}]})"},
        {"frames belong to the nearest named element",
         R"(<g id="button" data-frame="3" data-play="4">
              <g data-frame="1" data-label="on"><g data-name="text"/></g>
              <g data-frame="2-5" data-label="off"><g data-name="text" data-frame="4-6"/></g></g>)",
         R"({"frameCount":3,"children":[{"name":"button","frames":[3,3],"play":4,"frameCount":6,
             "labels":{"on":1,"off":2},
             "children":[{"name":"text","frames":[1,1]},{"name":"text","frames":[4,5]}]}]})"},
        {"behaviour needs no name",
         R"(<g data-spin="40" data-box="1 2 3 4" data-hit="-5,-6,7,8" pointer-events="none"/>)",
         R"({"children":[{"spin":40,"box":[1,2,3,4],"hit":[-5,-6,7,8],"pointer":false}]})"},
        {"runs keep their order, share equal files and vanish without ink",
         R"(<use href="#tile"/><use href="#tile" x="10"/><g id="a"><path fill="none"/></g>
            <rect y="20" width="20" height="10" pointer-events="none"/>)",
         R"({"children":[{"image":"images/Card.0.png","box":[-1,-1,22,12]},{"name":"a"},
             {"pointer":false,"children":[{"image":"images/Card.0.png","box":[-1,19,22,12]}]}]})"},
        {"a skew goes into the image",
         R"svg(<use id="a" href="#tile" transform="matrix(1 0 1 1 0 0)"/>)svg",
         R"({"children":[{"name":"a",
             "children":[{"image":"images/Card.0.png","box":[-1,-1,22,12]}]}]})"},
        {"an enlarged clip gets finer pixels",
         R"svg(<use id="a" href="#tile" transform="scale(2)" data-density="2"/>)svg",
         R"({"children":[{"name":"a","scaleX":2,"scaleY":2,
             "children":[{"image":"images/Card.0.png","box":[-0.25,-0.25,10.5,10.5]}]}]})"},
        {"a filter that reaches far is not cut",
         R"svg(<g filter="url(#far)" data-frame="1"><use href="#tile"/></g>)svg",
         R"({"children":[{"image":"images/Card.0.png","box":[-1,-1,28,12],"frames":[1,1]}]})"},
    };
    // The boxes include a spare pixel on each side. The skewed tile is 10 + 10 wide, which makes
    // 22; the far filter reaches 10 + 16, which makes 28. Scale 2 at density 2 gives four pixels a
    // unit, so there the margin is 0.25 and the box 10.5 wide.
    for (const auto& test : cases) EXPECT_EQ(bake(test.svg), json::parse(test.tree)) << test.what;
}

TEST_F(BakeTest, AnImageInheritsItsPaintButNotTheAlphaOfItsClip) {
    // The first child is the clip "a", and its own first child is the image.
    const json image = bake(R"svg(<g fill="var(--red)"><g id="a" opacity=".1">
        <use href="#later" opacity=".6"/></g></g><rect id="later" width="4" height="4"/>)svg")
        ["children"][0]["children"][0];
    const auto near = [](int value) {
        return AllOf(testing::Ge(value - 2), testing::Le(value + 2));
    };
    // An alpha of 153 is .6 of 255. The clip's .1 stays out of the pixels and would have brought
    // it down to about 15.
    EXPECT_THAT(pixel(image, 1, 1), testing::ElementsAre(near(255), near(0), near(0), near(153)));
    // Column 0 is the spare margin, and the ink begins at column 1.
    EXPECT_EQ(pixel(image, 0, 1)[3], 0);
}

TEST_F(BakeTest, OnlyALargeOpaqueImageBecomesAJpeg) {
    // The rectangle runs from .5 to 500.5, so its box widens to whole units, 0 to 501, and has no
    // spare margin.
    EXPECT_EQ(bake(R"(<rect x=".5" width="500" height="400"/>)")["children"][0],
              json::parse(R"({"image":"images/Card.0.jpg","box":[0,0,501,400]})"));
    // Rounded corners leave transparent pixels, which a JPEG cannot hold.
    EXPECT_EQ(bake(R"(<rect rx="9" width="500" height="400"/>)")["children"][0]["image"],
              "images/Card.0.png");
    // Both bakes wrote to the same folder, so a count of 1 means that the second one removed the
    // file of the first.
    EXPECT_EQ(filesIn(pack.folder / "images"), 1) << "the JPEG is no longer used";
}

TEST_F(BakeTest, AnEditRedrawsOnlyThePiecesItTouches) {
    const std::string card = R"(<use id="a" href="#tile"/><circle r="3"/>)";
    const json first = bake(card);
    EXPECT_EQ(bake(card), first);
    // The dependency file has to name the shared files too, or an edit to them would not cause a
    // new bake.
    EXPECT_THAT(readFile(top / "Card.json.d"),
                AllOf(HasSubstr("parts.svg"), HasSubstr("style.svg")));

    writeFile(top / "pack/parts.svg", R"(<svg><rect id="tile" width="5" height="5"/></svg>)");
    // The smaller tile is 5 wide, and a margin of 1 on each side makes 7.
    EXPECT_EQ(bake(card)["children"][0]["children"][0]["box"], json({-1, -1, 7, 7}));
    // Two pieces from the first bake and the new tile. The circle did not change and adds no file,
    // and the old tile stays in the cache.
    EXPECT_EQ(filesIn(cache), 3);
}

TEST_F(BakeTest, AMistakeIsNamedWithItsFile) {
    const struct {
        const char* svg;
        const char* message;
    } cases[] = {
        {"\n<g>", "line 2"},
        {R"svg(<path fill="var(--mauve)"/>)svg", "--mauve"},
        {R"svg(<path filter="url(#smudge)"/>)svg", "#smudge"},
        {R"(<g data-asset="Ghost"/>)", "Ghost"},
        {R"(<g data-asset="Card"/>)", "itself"},
        {R"(<g data-frame="3-2"/>)", "3-2"},
        {R"(<g data-label="on"/>)", "data-frame"},
        {R"(<g data-hit="1 2 3"/>)", "1 2 3"},
        {R"svg(<g id="a" transform="turn(3)"/>)svg", "turn(3)"},
        {R"(<rect width="5000" height="1"/>)", "too large"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { bake(test.svg); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                 HasSubstr("Card.svg"), HasSubstr(test.message))));
    }
}

TEST_F(BakeTest, APreviewShowsOneFrameWithItsInstances) {
    // Card refers to Dot by name, so Dot has to be on disk before the preview is drawn.
    draw("Dot", R"svg(<rect width="1" height="1" fill="var(--red)"/>)svg");
    const fs::path card =
        draw("Card", R"svg(<g data-asset="Dot" data-frame="2" transform="translate(1)"/>)svg");
    // Byte 9 is 4 * 2 + 1, the green of the third pixel. Green tells the two frames apart: it is
    // high on the bare ground of frame 1 and 0 under the pure red that frame 2 shows.
    const auto greenOfThirdPixel = [&](int frame) { return preview(card, 2, frame).toRgba()[9]; };
    EXPECT_GT(greenOfThirdPixel(1), 200);
    EXPECT_EQ(greenOfThirdPixel(2), 0);
}

}  // namespace
}  // namespace orvanta::bake
