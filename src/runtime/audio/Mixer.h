#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvanta {

class AssetSource;

/// One playing sound. It plays on when the handle is dropped.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    [[nodiscard]] virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// False once it was stopped or has run out.
    [[nodiscard]] virtual bool playing() const = 0;
    virtual void stop() = 0;
};

struct PlayOptions {
    double startMilliseconds = 0;
    /// How often the sound is played in all.
    int loops = 1;
    double volume = 1;
};

/// Plays the named sounds of one pack.
class Mixer {
public:
    static constexpr int sampleRate = 44100;

    Mixer(AssetSource& source, std::string pack);
    ~Mixer();

    /// Null when no channel is free. Throws `AssetError` for a missing or damaged sound. Of the
    /// sounds that are still being downloaded, a loop starts when it arrives, and an effect, which
    /// would come late, gives null.
    std::shared_ptr<SoundChannel> play(std::string_view sound, const PlayOptions& options = {});
    /// Starts the loops that have arrived by now. The runtime calls it between frames.
    void startArrived();

    /// Over all channels.
    [[nodiscard]] double globalVolume() const;
    void setGlobalVolume(double volume);

    /// Is told the name of every sound that is started.
    void setObserver(std::function<void(std::string_view)> observer);

    /// Whether a host is calling `render`. While none is, sounds cost nothing and never use up the
    /// channels.
    void setOutputConnected(bool connected);
    /// Fills interleaved stereo samples. The one operation that may run on another thread.
    void render(std::span<float> samples);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace orvanta
