#pragma once

#include <cstdint>
#include <memory>

#include "runtime/App.h"
#include "runtime/assets/PictureLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Stage.h"
#include "runtime/math/Random.h"
#include "runtime/net/Links.h"
#include "runtime/platform/Platform.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/time/Timers.h"

namespace orvanta {

class Input;

/// One running app: its stage and the services around it. A document object takes from here what
/// it needs and hands its collaborators only that.
class Runtime {
public:
    Runtime(const App& app, const Platform& host, std::uint64_t seed);
    ~Runtime();

    [[nodiscard]] Stage& stage() { return *stage_; }
    /// Where the host feeds in the pointer, the keys and the app's activation.
    [[nodiscard]] Input& input() { return *input_; }

    /// Puts the app's document object on the stage and gives it its first tick.
    void start(const App& app);
    /// One display tick: finished loads and due timers, then the clips and `events::tick`.
    void tick();

    const Platform platform;
    Random random;
    Timers timers;
    Links links;
    Mixer mixer;
    FontLibrary fonts;
    PictureLibrary pictures;

private:
    std::int64_t lastTick_ = 0;
    // Last, so that the document goes before the services that it uses.
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Input> input_;
};

}  // namespace orvanta
