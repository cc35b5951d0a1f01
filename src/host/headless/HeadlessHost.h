#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"

namespace orvanta {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    /// Where local stores are kept; in memory when there is none.
    std::optional<std::filesystem::path> storeFolder;
    /// In pixels; the stage's size when there is none.
    std::optional<Vec2> outputSize;
    std::string architecture = "x86";
    std::string language = "en";
};

/// What an app did to the world outside its stage.
struct Recording {
    std::vector<std::string> sounds;
    std::vector<Request> links;
    std::vector<std::string> log;
};

/// Runs an app without a window, on a virtual clock, so that every run can be repeated exactly.
class HeadlessHost {
public:
    /// Starts the app and gives it its first tick, at clock 0.
    explicit HeadlessHost(const App& app, const HeadlessOptions& options = {});
    ~HeadlessHost();

    [[nodiscard]] Runtime& runtime() { return *runtime_; }
    [[nodiscard]] Stage& stage() { return runtime_->stage(); }
    [[nodiscard]] Input& input() { return runtime_->input(); }

    /// `count` display ticks, each that long after the last.
    void tick(std::int64_t milliseconds, int count = 1);
    /// Moves the pointer there, presses and releases.
    void click(Vec2 position);

    /// Draws the stage. Only this needs OpenGL, though no display.
    Bitmap shot();
    /// How many calls the graphics device got for the last shot.
    [[nodiscard]] int drawCalls() const;

    /// What was started, opened and logged since the last call.
    Recording takeRecording();
    [[nodiscard]] bool keptAwake() const;
    [[nodiscard]] bool exited() const;

private:
    struct Services;
    struct Camera;

    std::unique_ptr<Services> services_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace orvanta
