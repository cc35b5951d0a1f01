/*
 * Loads pages from a loopback server through CurlLoader and checks what its callbacks receive. A
 * load is started with callbacks that append to the fixture's lists, and finishLoads polls until
 * the loader is idle, which is when those callbacks run. The server's answers include good pages,
 * redirects and broken replies, so success, the size limit and failure are all tried without an
 * outside network.
 */
#include "host/desktop/CurlLoader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

#include "host/desktop/LoopbackServer.h"

namespace orvanta {
namespace {

constexpr int maxBytes = 300'000;

std::string page(const std::string& body) {
    return "200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string redirect(const std::string& target) {
    return "302 Found\r\nLocation: " + target + "\r\n\r\nIt has moved.";
}

class CurlLoaderTest : public testing::Test {
public:
    // Keeps curl from sending the loopback requests to a proxy that the environment may name.
    CurlLoaderTest() { ::setenv("no_proxy", "127.0.0.1", 1); }

    void start(const std::string& url) {
        loader.start(url,
                     {.progress = [this](LoadProgress now) { progress.push_back(now); },
                      .complete = [this](const std::string& text) { loaded.push_back(text); }});
    }

    // Polling is what moves the loads forward, so waiting without it would not end. The sleep
    // keeps the loop from taking a whole processor.
    void finishLoads() {
        while (loader.busy()) {
            loader.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Exactly 300,000 bytes, the most that is allowed. The zero bytes show that the text is not
    // cut at the first of them, and the final mark that its end arrives.
    const std::string largest = std::string(maxBytes - 1, '\0') + '!';
    // The cut answer promises 100 bytes and sends 9. The endless one states no length and is one
    // byte over the limit, so the loader has to count what arrives.
    const LoopbackServer server{{
        {"/hello?to=you", page("hello")},
        {"/empty", page("")},
        {"/largest", page(largest)},
        {"/moved", redirect("/hello?to=you")},
        {"/circle", redirect("/circle")},
        {"/to-file", redirect("file:///etc/passwd")},
        {"/nowhere", "302 Found\r\n\r\nIt has moved, but who knows where."},
        {"/cut", "200 OK\r\nContent-Length: 100\r\n\r\nonly this"},
        {"/endless", "200 OK\r\n\r\n" + largest + "?"},
    }};
    CurlLoader loader{maxBytes};
    std::vector<LoadProgress> progress;
    std::vector<std::string> loaded;
};

TEST_F(CurlLoaderTest, DeliversTheBytesWithProgressAndOnlyFromPoll) {
    start(server.url("/largest"));
    // Starting a load must not call back, not even with progress, before the first poll.
    EXPECT_TRUE(progress.empty() && loaded.empty());
    finishLoads();
    EXPECT_TRUE(loaded == std::vector{largest});
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().bytesLoaded, maxBytes);
    EXPECT_EQ(progress.back().bytesTotal, maxBytes);
}

TEST_F(CurlLoaderTest, LoadsRunSideBySideAndMayStartOthers) {
    start(server.url("/moved"));
    // Starts a load from inside a callback, while the loader is still polling. This page's own
    // text is not recorded, so "hello" below comes from the redirect. The load after it has no
    // callbacks, which the loader must accept.
    loader.start(server.url("/hello?to=you"),
                 {.complete = [this](const std::string&) { start(server.url("/empty")); }});
    loader.start(server.url("/largest"), {});
    finishLoads();
    EXPECT_THAT(loaded, testing::UnorderedElementsAre("hello", ""));
}

TEST_F(CurlLoaderTest, AFailedLoadNeverCompletes) {
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closed = LoopbackServer({}).url("/");
    // One loader takes all of them in turn, so a failed load must leave it fit for the next.
    for (const std::string& url :
         {server.url("/missing"), server.url("/circle"), server.url("/to-file"),
          server.url("/nowhere"), server.url("/cut"), server.url("/endless"), closed,
          std::string("file:///etc/passwd"), std::string("http://[")}) {
        start(url);
        finishLoads();
        EXPECT_EQ(loaded.size(), 0) << url;
    }
}

}  // namespace
}  // namespace orvanta
