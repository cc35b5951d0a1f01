/*
 * Pins three static string helpers to exact results: trimming, left padding and time formatting.
 */
#include "com/lib/GString.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(GString, TrimsOnlySpaces) {
    EXPECT_EQ(GString::trim("   "), "");
    EXPECT_EQ(GString::trim("  a b  "), "a b");
    EXPECT_EQ(GString::trim(" \ta\n "), "\ta\n");
}

TEST(GString, FillsWithTheWholeFillAndCountsUtf16Units) {
    struct Case {
        const char* text;
        const char* fill;
        int length;
        const char* expected;
    };
    // The length is a minimum in UTF-16 units. "é🚂" already counts 1 + 2 = 3, so two dots bring it
    // to 5, while "ab" is never cut and takes "7" past 4.
    for (const Case& c : std::vector<Case>{{"7", "0", 2, "07"},
                                           {"123", "0", 2, "123"},
                                           {"7", "ab", 4, "abab7"},
                                           {"7", "", 4, "7"},
                                           {"", "0", -1, ""},
                                           {"é🚂", "·", 5, "··é🚂"}}) {
        EXPECT_EQ(GString::prefill(c.text, c.fill, c.length), c.expected);
    }
}

TEST(GString, TruncatesEachPartOfATime) {
    EXPECT_EQ(GString::formatTime(9), "00:00:00");
    // Milliseconds are cut to hundredths, so 999 shows as 99 and does not round up to a full
    // minute.
    EXPECT_EQ(GString::formatTime(59'999), "00:59:99");
    EXPECT_EQ(GString::formatTime(6'001'010), "100:01:01");
    EXPECT_EQ(GString::formatTime(-1500), "00:00:00");
}

}  // namespace
}  // namespace orvanta
