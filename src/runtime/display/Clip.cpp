/*
 * Moves a clip's playhead and keeps its children and scripts in step with it. Ticks and the goto
 * calls meet in `enterFrame`, which first updates which children are present and then runs the
 * frame's script. `scriptDue_` marks a script still to run, and `inScript_` keeps scripts from
 * nesting.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/assets/AssetError.h"

namespace orvanta {

void Clip::addChildOn(FrameRange frames, const std::shared_ptr<DisplayObject>& child) {
    addChild(child);
    // A child keeps one range, so an earlier entry goes, along with those of dead children.
    std::erase_if(framedChildren_, [&](const FramedChild& framed) {
        return framed.child.expired() || framed.child.lock() == child;
    });
    framedChildren_.push_back({child, frames});
    // Set after `addChild`, which makes a child from elsewhere present on every frame.
    child->inFrame_ = frames.contains(frame_);
}

void Clip::setFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
    if (frame == frame_) scriptDue_ = true;
}

void Clip::gotoAndStop(int frame) {
    stop();
    enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    enterFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto found = labels_.find(label);
    if (found == labels_.end()) {
        throw AssetError("the clip \"" + name() + "\" has no frame \"" + std::string(label) + '"');
    }
    gotoAndStop(found->second);
}

void Clip::advance(double seconds) {
    if (spin_ != 0) setRotation(std::fmod(rotation() + spin_ * seconds, 360));
    // A due script takes up this tick; the playhead waits for the next.
    if (scriptDue_) {
        runDueScripts();
    } else if (playing_ && ++ticksOnFrame_ >= ticksPerFrame_) {
        // With three frames, 2 leads to 3, and 3 % 3 + 1 leads back to 1.
        enterFrame(frame_ % frameCount_ + 1);
    }
}

void Clip::collectAnimated(std::vector<std::shared_ptr<Clip>>& clips) {
    if (playing_ || spin_ != 0 || scriptDue_) {
        clips.push_back(std::static_pointer_cast<Clip>(shared_from_this()));
    }
    Container::collectAnimated(clips);
}

void Clip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, frameCount_);
    ticksOnFrame_ = 0;
    if (frame == frame_) return;
    frame_ = frame;
    showCurrentFrame();
    scriptDue_ = scripts_.count(frame) != 0;
    // When a script caused the move, this returns at once and the loop already running picks up
    // the flag.
    runDueScripts();
}

void Clip::showCurrentFrame() {
    for (const FramedChild& framed : framedChildren_) {
        const auto child = framed.child.lock();
        // The entry outlives a child's move to another parent, whose frames are not this clip's
        // business.
        if (child && child->parent_ == this)
            change(child->inFrame_, framed.frames.contains(frame_));
    }
}

void Clip::runDueScripts() {
    if (inScript_ || !scriptDue_) return;
    // A script may take its own clip off the display.
    const auto keepAlive = weak_from_this().lock();
    inScript_ = true;
    // The flag is cleared before the call so that the script can set it again: if frame 2's script
    // goes to 5, the next round runs 5's script.
    while (std::exchange(scriptDue_, false)) {
        // A copy, because the script may replace its own entry.
        const auto script = scripts_.at(frame_);
        script();
    }
    inScript_ = false;
}

}  // namespace orvanta
