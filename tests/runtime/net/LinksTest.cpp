/*
 * Checks which addresses the links wrapper passes on to the web and how it adds form fields to
 * them. One fake stands in as both web arguments, so a test reads back from its two lists what got
 * through. Opening and loading have separate rules: a store address may be opened but not loaded,
 * and a refused address must throw and leave the lists untouched.
 */
#include "runtime/net/Links.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace orvanta {
namespace {

TEST(Links, OpensWebAndStoreAddressesAndLoadsOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opens;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"http://example.com", true, true},
        {"HTTPS://example.com/a b", true, true},
        {"market://details?id=orvanta", true, false},
        {"itms-apps://example.com/app", true, false},
        {"file:///etc/passwd", false, false},
        {"javascript://%0Aalert(1)", false, false},
        {"--option=http://example.com", false, false},
        {"example.com", false, false},
        {"http://", false, false},
        {"http://example.com/\r\nHost: other", false, false},
        {std::string("http://a\0b", 10), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        FakeWeb web;
        Links links(web, web);
        if (c.opens) {
            links.open({c.url});
        } else {
            EXPECT_THROW(links.open({c.url}), LinkError);
        }
        if (c.loads) {
            links.load({c.url}, {});
        } else {
            EXPECT_THROW(links.load({c.url}, {}), LinkError);
        }
        EXPECT_EQ(!web.opened.empty(), c.opens);
        EXPECT_EQ(!web.loads.empty(), c.loads);
    }
}

// Unlike a malformed address, an empty one is no error: the call returns without throwing.
TEST(Links, AnEmptyAddressOpensNothing) {
    FakeWeb web;
    Links(web, web).open({});
    EXPECT_TRUE(web.opened.empty());
}

TEST(Links, FieldsOfAGetAreEncodedIntoTheQuery) {
    const FormFields fields = {{"a&b", "1 + é=#"}, {"c", ""}};
    const std::string query = "a%26b=1%20%2B%20%C3%A9%3D%23&c=";
    // The query goes in front of a fragment, and a question mark inside the fragment does not
    // count as the start of a query.
    const std::map<std::string, std::string> cases = {
        {"http://x/", "http://x/?" + query},
        {"http://x/?", "http://x/?" + query},
        {"http://x/?k=v", "http://x/?k=v&" + query},
        {"http://x/#top?", "http://x/?" + query + "#top?"},
    };
    for (const auto& [url, expected] : cases) {
        FakeWeb web;
        Links links(web, web);
        links.open({.url = url, .data = fields});
        links.load({.url = url, .data = fields}, {});
        EXPECT_EQ(web.opened.at(0).url, expected);
        EXPECT_TRUE(web.opened.at(0).data.empty());
        EXPECT_EQ(web.loads.at(0).url, expected);
    }
}

}  // namespace
}  // namespace orvanta
