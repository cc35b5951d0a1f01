#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/Mixer.h"

namespace orvanta {

/// The channel of a loop whose file is still being downloaded. It takes orders like any other, and
/// passes them on once the loop has started.
class AwaitedLoop final : public SoundChannel {
public:
    AwaitedLoop(std::string_view sound, const PlayOptions& options)
        : sound_(sound), options_(options) {}

    [[nodiscard]] const std::string& sound() const { return sound_; }

    void start(Mixer& mixer) {
        waiting_ = false;
        channel_ = mixer.play(sound_, options_);
    }

    [[nodiscard]] double volume() const override { return options_.volume; }

    void setVolume(double volume) override {
        options_.volume = volume;
        if (channel_) channel_->setVolume(volume);
    }

    [[nodiscard]] bool playing() const override {
        return channel_ ? channel_->playing() : waiting_;
    }

    void stop() override {
        waiting_ = false;
        if (channel_) channel_->stop();
    }

private:
    std::string sound_;
    PlayOptions options_;
    std::shared_ptr<SoundChannel> channel_;
    bool waiting_ = true;
};

}  // namespace orvanta
