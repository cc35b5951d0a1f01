/*
 * Tests the cookie store by running its scripts for real in Node. `NodePage` collects the scripts,
 * replays them in a new process for each call and carries the cookie text from one call to the
 * next. The tests read that text directly to check what was written, or set it to check what is
 * read back. A last test uses a bridge that throws on everything.
 */
#include "com/lib/GCookie.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/platform/ScriptBridge.h"
#include "support/Shell.h"

namespace orvanta {
namespace {

using Json = nlohmann::json;

/// Runs the scripts in Node, on the first day of 1970. Its `document.cookie` is a plain text.
struct NodePage final : ScriptBridge {
    // Nothing runs yet; the next `call` puts the collected scripts in front of its own code.
    void run(const std::string& script) override { scripts += script + ";\n"; }

    std::optional<std::string> call(const std::string& function,
                                    const std::vector<std::string>& arguments) override {
        // Prints a JSON array of the answer and the cookie text left behind. Inside an array
        // `undefined` becomes null, which turns into `nullopt` below.
        const Json answer = Json::parse(pipeThrough(
            "node", "globalThis.window = globalThis; Date.now = () => 0; window.document = " +
                        Json{{"cookie", cookie}}.dump() + ";" + scripts +
                        "console.log(JSON.stringify([" + function + "(..." +
                        Json(arguments).dump() + "), document.cookie]))"));
        // Assigning to this `document.cookie` replaces the whole text, so a test sees the last
        // cookie written, attributes included.
        cookie = answer[1];
        return answer[0].is_null() ? std::nullopt : std::optional(answer[0].get<std::string>());
    }

    std::string scripts;
    std::string cookie;
};

class GCookieTest : public testing::Test {
public:
    NodePage page;
    GCookie cookies{page};
};

TEST_F(GCookieTest, WritesPlainValuesPlainlyWithTheirExpiry) {
    cookies.set("a", "{\"b\": c=d}", 0);
    EXPECT_EQ(page.cookie, "a={\"b\": c=d}; path=/");
    cookies.saveVars("game", {{"level", 3}});
    // The clock stands at 0, so the date shows the lifetime itself: 365 days after 1 January 1970.
    EXPECT_EQ(page.cookie,
              "game_params={\"level\":3}; expires=Fri, 01 Jan 1971 00:00:00 GMT; path=/");
    cookies.erase("a");
    EXPECT_EQ(page.cookie, "a=; expires=Wed, 31 Dec 1969 00:00:00 GMT; path=/");
}

TEST_F(GCookieTest, AnyNameAndValueComeBackAndAddNoAttributes) {
    const std::string awkward = " x=1; domain=evil %41 100%\n'\");é🚂 ";
    cookies.set(awkward, awkward, 0);
    // The first semicolon must be the one before the path, which proves that those in the name and
    // value were escaped.
    EXPECT_EQ(page.cookie.substr(page.cookie.find(';')), "; path=/");
    EXPECT_EQ(cookies.get(awkward), awkward);

    const Json record = {{"name", awkward}};
    cookies.saveVars("game", record);
    EXPECT_EQ(cookies.restoreVars("game"), record);
}

TEST_F(GCookieTest, ReadsWholeNamesAndPassesOverWhatIsBroken) {
    page.cookie = "ab=1; %=0; c=x%3B b=7; b=100%;  b=2; game_params={broken";
    // "ab" is another name, the "b=7" sits inside the value of `c`, and "100%" cannot be decoded,
    // so the search goes on to 2.
    EXPECT_EQ(cookies.get("b"), "2");
    EXPECT_EQ(cookies.get("a"), std::nullopt);
    EXPECT_EQ(cookies.restoreVars("game"), Json::object());
}

TEST(GCookieWithoutAPage, KeepsNothingAndSetsUpOnlyOnce) {
    struct NoPage final : ScriptBridge {
        void run(const std::string& /*script*/) override {
            ++scripts;
            throw ScriptError("no page");
        }
        std::optional<std::string> call(const std::string& /*function*/,
                                        const std::vector<std::string>& /*arguments*/) override {
            throw ScriptError("no page");
        }
        int scripts = 0;
    } page;
    GCookie cookies(page);
    cookies.saveVars("game", {{"level", 3}});
    // Both bridge methods throw, yet saving returns normally and reading gives an empty object.
    EXPECT_EQ(cookies.restoreVars("game"), Json::object());
    EXPECT_EQ(page.scripts, 2);
}

}  // namespace
}  // namespace orvanta
