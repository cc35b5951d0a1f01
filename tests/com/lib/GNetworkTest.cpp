/*
 * Tests links and loads against a fake web that records requests and lets the test answer them by
 * calling the stored callbacks. The fixture's callback gathers the received text in `heard`. The
 * tests cover the choice of method, the counters, refused addresses, an owner that is gone before
 * the answer, and pictures.
 */
#include "com/lib/GNetwork.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <array>

#include "runtime/display/Container.h"
#include "support/FakePlatform.h"

namespace orvanta {
namespace {

std::string pngOfThreeByTwo() {
    const std::array<unsigned char, 6> grey{};
    std::string file;
    // Has no capture because stb wants a plain function pointer; the string travels through the
    // `void*`.
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    // Three by two pixels of one byte match the six zeros. A stride of 0 tells stb that the rows
    // are tightly packed.
    stbi_write_png_to_func(append, &file, 3, 2, 1, grey.data(), 0);
    return file;
}

class GNetworkTest : public testing::Test {
public:
    const FormFields fields = {{"a", "1"}};
    FakeWeb web;
    // One fake plays both roles: opened links land in `web.opened` and loads in `web.loads`.
    Links links{web, web};
    GNetwork network{links};
    std::string heard;
    GNetwork::TextCallback hear = [this](const std::string& text) { heard += text; };
};

TEST_F(GNetworkTest, OnlyALinkWithDataCanBeAPost) {
    network.gotoURL("http://x/");
    network.gotoURL("http://x/", fields);
    network.gotoURL("http://x/", fields, HttpMethod::get);
    network.ajaxRequest({"http://x/", HttpMethod::post, {{"old", "0"}}}, fields);
    EXPECT_EQ(web.opened.at(0).method, HttpMethod::get);
    EXPECT_EQ(web.opened.at(1).method, HttpMethod::post);
    EXPECT_EQ(web.opened.at(1).data, fields);
    EXPECT_EQ(web.opened.at(2).url, "http://x/?a=1");
    // The new fields replace the old data and go into the query, even though the request asked for
    // a post.
    EXPECT_EQ(web.loads.at(0).url, "http://x/?a=1");
    EXPECT_THROW(network.gotoURL("file:///x"), LinkError);
}

TEST_F(GNetworkTest, CountsFilesAndSwallowsRefusals) {
    network.loadFile("file:///x", hear);
    network.ajaxRequest({"file:///x"}, fields, hear);
    network.loadFile("http://x/", hear, [this](LoadProgress) { heard += "progress "; });
    network.loadFile("http://x/");
    network.ajaxRequest({"http://x/"}, {}, hear);
    for (const FakeWeb::Load& load : web.loads) {
        load.callbacks.progress({});
        load.callbacks.complete("text ");
    }
    // The second load has no callbacks and adds nothing; the first and the `ajaxRequest` each add
    // their text.
    EXPECT_EQ(heard, "progress text text ");
    // Counts the three `loadFile` calls, the refused one included, but no `ajaxRequest`. Two of
    // them finished.
    EXPECT_EQ(network.loadStartCount(), 3);
    EXPECT_EQ(network.loadFinishCount(), 2);
}

TEST_F(GNetworkTest, ALoadThatOutlivesItsOwnerIsSilent) {
    // The temporary is destroyed at the end of this statement, while the fake web still holds its
    // callbacks.
    GNetwork(links).loadFile("http://x/", hear);
    web.loads.at(0).callbacks.complete("late");
    EXPECT_EQ(heard, "");
}

TEST_F(GNetworkTest, APictureAppearsInAHolderThatIsThereAtOnce) {
    const auto layer = std::make_shared<Container>();
    EXPECT_THROW(network.loadClip("file:///x", *layer), LinkError);
    const Container* completed = nullptr;
    network.loadClip("http://x/", *layer, [&](Container& holder) { completed = &holder; });
    // One holder, added before an answer came; the refused address left none behind.
    ASSERT_EQ(layer->children().size(), 1);

    web.loads.at(0).callbacks.complete("<script>no picture</script>");
    EXPECT_EQ(completed, nullptr);
    web.loads.at(0).callbacks.complete(pngOfThreeByTwo());
    EXPECT_EQ(completed, layer->children().front().get());
    EXPECT_EQ(layer->bounds(), (Rect{0, 0, 3, 2}));
}

}  // namespace
}  // namespace orvanta
