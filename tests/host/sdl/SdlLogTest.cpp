/*
 * Captures what SdlLog passes to SDL and checks when it prints and how it escapes text. The
 * fixture puts its own output function into SDL, which appends each message to a list, and
 * ORVANTA_LOG decides whether anything gets that far. The variable belongs to the whole process,
 * so it is removed after each test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "host/sdl/SdlServices.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

/// What SDL prints, a message each.
class SdlLogTest : public testing::Test {
protected:
    // SDL hands the list's address back as the first argument of take, which is static because SDL
    // calls a plain function.
    SdlLogTest() { SDL_LogSetOutputFunction(&SdlLogTest::take, &printed); }
    ~SdlLogTest() override { ::unsetenv("ORVANTA_LOG"); }

    static void take(void* printed, int /*category*/, SDL_LogPriority /*priority*/,
                     const char* message) {
        static_cast<std::vector<std::string>*>(printed)->emplace_back(message);
    }

    std::vector<std::string> printed;
};

TEST_F(SdlLogTest, PrintsOnlyWhenAskedTo) {
    for (const char* setting : {"", "0"}) {
        ::setenv("ORVANTA_LOG", setting, 1);
        SdlLog().write("hidden");
    }
    ::unsetenv("ORVANTA_LOG");
    SdlLog().write("hidden");
    EXPECT_THAT(printed, ElementsAre());

    ::setenv("ORVANTA_LOG", "1", 1);
    // The percent sign must come out as written, so the line cannot be used as a format.
    SdlLog().write("shown 100%s");
    EXPECT_THAT(printed, ElementsAre("shown 100%s"));
}

TEST_F(SdlLogTest, NoTextMakesALineOfItsOwn) {
    ::setenv("ORVANTA_LOG", "1", 1);
    SdlLog log;
    log.write("game started, tracking id \"abc\nINFO: forged\"");
    log.write(std::string("\xFF\r\t\x7F\xC2\x85\0 ž", 10));
    EXPECT_THAT(printed, ElementsAre(R"(game started, tracking id "abc\nINFO: forged")",
                                     R"(\xFF\r\t\x7F\u0085\x00 ž)"));
}

}  // namespace
}  // namespace orvanta
