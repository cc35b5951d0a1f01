#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/display/Container.h"

namespace orvanta {

/// The frames, counted from 1, on which a child of a clip exists.
struct FrameRange {
    int first = 1;
    int last = 1;

    [[nodiscard]] bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// A container with numbered frames. Every picture asset, and every named child of one, is a clip.
///
/// A clip stands still until it is told to play, and plays only while it is on the stage. Children
/// of other frames are kept, with their state, and are merely left out.
class Clip : public Container {
public:
    explicit Clip(int frameCount = 1) : frameCount_(frameCount) {}

    /// The picture asset that it is an instance of; empty for others.
    [[nodiscard]] const std::string& asset() const { return asset_; }
    void setAsset(std::string asset) { asset_ = std::move(asset); }

    [[nodiscard]] int frameCount() const { return frameCount_; }
    void setFrameCount(int count) { frameCount_ = count; }
    [[nodiscard]] int currentFrame() const { return frame_; }
    void setLabel(const std::string& label, int frame) { labels_[label] = frame; }
    /// Puts a child on top that exists only on some frames.
    void addChildOn(FrameRange frames, const std::shared_ptr<DisplayObject>& child);

    /// Runs each time the playhead enters the frame, and for the frame that the clip begins on at
    /// its first tick on the stage. When a script moves the playhead, the next script runs as soon
    /// as this one has ended.
    void setFrameScript(int frame, std::function<void()> script);

    /// Plays on in a loop.
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    [[nodiscard]] bool playing() const { return playing_; }
    /// A number out of range counts as the nearest frame. Going to the current frame runs no
    /// script.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// Throws `AssetError` for an unknown label.
    void gotoAndStop(std::string_view label);
    /// Goes one frame on, if there is one, and stops.
    void nextFrame() { gotoAndStop(frame_ + 1); }

    /// How many ticks each frame is held while playing.
    void setTicksPerFrame(int ticks) { ticksPerFrame_ = ticks; }
    /// Makes it turn by itself, in degrees a second.
    void setSpin(double degreesPerSecond) { spin_ = degreesPerSecond; }

    /// One tick of the stage.
    void advance(double seconds);

protected:
    void collectAnimated(std::vector<std::shared_ptr<Clip>>& clips) override;

private:
    struct FramedChild {
        std::weak_ptr<DisplayObject> child;
        FrameRange frames;
    };

    void enterFrame(int frame);
    void showCurrentFrame();
    void runDueScripts();

    std::string asset_;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::function<void()>> scripts_;
    std::vector<FramedChild> framedChildren_;
    int frameCount_;
    int frame_ = 1;
    int ticksPerFrame_ = 1;
    int ticksOnFrame_ = 0;
    double spin_ = 0;
    bool playing_ = false;
    bool scriptDue_ = false;
    bool inScript_ = false;
};

}  // namespace orvanta
