#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "host/desktop/HeapPolicy.h"
#include "host/sdl/SdlRenderer.h"

namespace orvanta {
namespace {

/// A renderer on SDL's offscreen driver, which draws with the same OpenGL as a window.
class SdlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }

    SdlVideo video;
    SdlPointer<SDL_Window> window{
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
    SdlRenderer renderer{*window};
};

double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A window being resized asks for a target at each of its sizes in turn, and drops the last.
TEST_F(SdlRendererTest, KeepsNoMemoryForEachSizeOfTargetThatWasDropped) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back";
#endif
    returnFreedMemory();
    const auto drawInto = [this](int width, int height) {
        const auto target = renderer.makeTarget(width, height);
        renderer.pushTarget(*target);
        renderer.popTarget();
    };
    drawInto(1000, 800);
    const double before = residentMebibytes();
    // Each of these holds 3 MiB or more.
    for (int i = 1; i <= 100; ++i) drawInto(1000 + i, 800 + i);
    EXPECT_LT(residentMebibytes() - before, 40);
}

}  // namespace
}  // namespace orvanta
