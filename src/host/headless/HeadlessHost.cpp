/*
 * Drives a Runtime without a visible window and lets the caller advance time, send input and look
 * at the results. The runtime is built on one struct of services, whose recorder gathers sounds,
 * links and log lines until takeRecording empties it. The renderer is made at the first shot and
 * kept for later ones.
 */
#include "host/headless/HeadlessHost.h"

#include "host/headless/HeadlessServices.h"
#include "host/native/AssetFolder.h"
#include "host/native/FileStorage.h"
#include "host/sdl/SdlRenderer.h"

namespace orvanta {
namespace {

std::unique_ptr<Storage> makeStorage(const HeadlessOptions& options) {
    if (options.storeFolder) return std::make_unique<FileStorage>(*options.storeFolder);
    return std::make_unique<MemoryStorage>();
}

SDL_Window* makeHiddenWindow() {
    // The window is there for its OpenGL and not for its area, so one hidden pixel will do.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) throw SdlError("there is no OpenGL to draw with");
    return window;
}

}  // namespace

struct HeadlessHost::Services {
    explicit Services(const HeadlessOptions& options)
        : storage(makeStorage(options)), device(options) {}

    Platform platform() {
        // The recorder is passed twice, as the log and as the browser, so both write into one
        // Recording.
        return {clock, recorder, assets, recorder, loader, *storage, bridge, device, clipboard};
    }

    VirtualClock clock;
    Recorder recorder;
    AssetFolder assets;
    OfflineLoader loader;
    std::unique_ptr<Storage> storage;
    AbsentScriptBridge bridge;
    VirtualDevice device;
    MemoryClipboard clipboard;
};

// Members are made from top to bottom and destroyed in reverse: video is up before the window, and
// the renderer goes before the window it was made for.
struct HeadlessHost::Camera {
    SdlVideo video;
    SdlPointer<SDL_Window> window{makeHiddenWindow()};
    SdlRenderer renderer{*window};
};

HeadlessHost::HeadlessHost(const App& app, const HeadlessOptions& options)
    : services_(std::make_unique<Services>(options)),
      runtime_(std::make_unique<Runtime>(app, services_->platform(), options.seed)) {
    // Set before the start, so that sounds of the first tick are recorded too. Capturing this is
    // sound because the host can be neither copied nor moved.
    runtime_->mixer.setObserver([this](std::string_view sound) {
        services_->recorder.recording.sounds.emplace_back(sound);
    });
    stage().setOutputSize(options.outputSize.value_or(app.stageSize));
    runtime_->start(app);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::tick(std::int64_t milliseconds, int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so each tick sees its new time: tick(40, 3) from 0 runs at 40, 80
        // and 120.
        services_->clock.now += milliseconds;
        runtime_->tick();
    }
}

void HeadlessHost::click(Vec2 position) {
    // No tick runs between the three, so they share one clock time.
    input().pointerMove(position);
    input().pointerDown(position);
    input().pointerUp(position);
}

Bitmap HeadlessHost::shot() {
    if (!camera_) {
        // The override priority wins over an SDL_VIDEODRIVER in the environment, which a plain
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads SDL's events here, so an interrupt must end the program as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        camera_ = std::make_unique<Camera>();
    }
    return camera_->renderer.capture(stage());
}

int HeadlessHost::drawCalls() const {
    // Before the first shot there is no renderer to ask.
    return camera_ ? camera_->renderer.drawCalls() : 0;
}

Recording HeadlessHost::takeRecording() {
    return std::exchange(services_->recorder.recording, {});
}

bool HeadlessHost::keptAwake() const {
    return services_->device.awake;
}

bool HeadlessHost::exited() const {
    return services_->device.exited;
}

}  // namespace orvanta
