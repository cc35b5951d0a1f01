/*
 * Opens addresses through a small shell script in place of a real browser opener and checks what
 * reaches it. The script records its arguments and process number beside itself, and the tests
 * wait for those files because the opener runs as a process of its own. The fixture is also the
 * log that the browser writes to. A plain address is passed on directly, while a post goes through
 * a temporary page that lives as long as the browser object.
 */
#include "host/desktop/DesktopBrowser.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "runtime/platform/Log.h"
#include "support/Shell.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Waits at least ten seconds, 2000 times 5 milliseconds, before giving up, and returns at once
// when the condition holds.
template <class Condition>
bool eventually(Condition condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class DesktopBrowserTest : public testing::Test, public Log {
public:
    DesktopBrowserTest() {
        // The arguments are written before the process number, so a reader who finds the number
        // can rely on both. The number is moved into place in one go and cannot be read half
        // written. The stream closes with the statement, as a script still open for writing may
        // not be started.
        std::ofstream(opener) << "#!/bin/sh\nprintf %s \"$@\" >\"$0.arguments\"\n"
                                 "echo $$ >\"$0.draft\" && mv \"$0.draft\" \"$0.process\"\n";
        fs::permissions(opener, fs::perms::owner_all);
    }

    void write(std::string_view line) override { log += line; }

    /// Waits until the opener has run and is gone, not even left as a zombie.
    [[nodiscard]] std::string openedAddress() const {
        // Signal 0 is not delivered but tells whether the process exists. A zombie still counts,
        // so this succeeds once the opener has been reaped.
        EXPECT_TRUE(eventually([&] {
            return fs::exists(opener + ".process") &&
                   ::kill(std::stoi(contentsOf(opener + ".process")), 0) != 0;
        }));
        return contentsOf(opener + ".arguments");
    }

    const ScratchFolder folder;
    // Needs the folder's path, so it must stay declared after the folder.
    const std::string opener = folder.path / "opener";
    std::string log;
};

TEST_F(DesktopBrowserTest, AnAddressReachesTheOpenerUntouched) {
    // A shell would expand or split on nearly every sign in this query, so the address survives
    // only if none interprets it.
    const std::string url = "https://example.com/?a=$(id) `id`;b='\"&c=*";
    DesktopBrowser(*this, opener).open({url});
    EXPECT_EQ(openedAddress(), url);
    EXPECT_EQ(log, "");
}

TEST_F(DesktopBrowserTest, APostGoesThroughAPrivatePageWithEverythingEscaped) {
    fs::path file;
    {
        DesktopBrowser browser(*this, opener);
        // The value already holds an entity, and its ampersand must be escaped too: &amp; becomes
        // &amp;amp; and so reads the same once the page is parsed.
        browser.open({"https://example.com/\"><b>", HttpMethod::post, {{"\"><b>", "\"><b>&amp;"}}});
        // Has to be read inside this block, because the page disappears with the browser.
        file = openedAddress();
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        const std::string page = contentsOf(file);
        EXPECT_THAT(page, HasSubstr(R"(method="post" action="https://example.com/&quot;)"));
        EXPECT_THAT(page, HasSubstr(R"(value="&quot;&gt;&lt;b&gt;&amp;amp;")"));
        EXPECT_THAT(page, Not(HasSubstr("<b>")));
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DesktopBrowserTest, AMissingOpenerIsLogged) {
    DesktopBrowser(*this, opener + "-missing").open({"https://example.com/"});
    EXPECT_THAT(log, HasSubstr("https://example.com/"));
}

}  // namespace
}  // namespace orvanta
