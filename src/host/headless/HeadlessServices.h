/*
 * Implements the runtime's services without a real clock, network, disk or desktop, so that what
 * they answer depends only on the caller and the app. What the app does is kept in plain public
 * fields, which the host reads or changes directly.
 */
#pragma once

#include <map>
#include <utility>

#include "host/headless/HeadlessHost.h"

namespace orvanta {

// Time stands still until somebody writes to now, as HeadlessHost does before each tick.
struct VirtualClock final : Clock {
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }

    std::int64_t now = 0;
};

/// Writes down what would have left the app.
struct Recorder final : Log, Browser {
    void write(std::string_view line) override { recording.log.emplace_back(line); }
    void open(const Request& request) override { recording.links.push_back(request); }

    Recording recording;
};

/// There is no network, so no load ever completes.
struct OfflineLoader final : Loader {
    void start(const std::string& /*url*/, LoadCallbacks /*callbacks*/) override {}
    void poll() override {}
};

// Each instance starts empty. A name that was never written reads as none, while an empty text
// that was written reads as an empty string.
struct MemoryStorage final : Storage {
    [[nodiscard]] std::optional<std::string> read(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& name, const std::string& text) override {
        texts[name] = text;
        return true;
    }

    /// Nobody can look into a store that ends with the run, so what is set aside is dropped.
    bool setAside(const std::string& name) override {
        // Erasing a name that is not there does nothing, so this succeeds for unknown names too.
        texts.erase(name);
        return true;
    }

    [[nodiscard]] std::string placeOf(const std::string& name) const override {
        return "the store \"" + name + "\" in memory";
    }

    std::map<std::string, std::string> texts;
};

// Keeps the text to itself, so a run neither reads nor changes the desktop's clipboard.
struct MemoryClipboard final : Clipboard {
    [[nodiscard]] std::string text() const override { return content; }
    void setText(const std::string& text) override { content = text; }

    std::string content;
};

// Answers from its own copy of the options and only notes what the app asks for. An exit stops
// nothing by itself: ticks go on for as long as the caller makes them.
struct VirtualDevice final : Device {
    explicit VirtualDevice(HeadlessOptions described) : options(std::move(described)) {}

    [[nodiscard]] std::string architecture() const override { return options.architecture; }
    [[nodiscard]] std::string language() const override { return options.language; }
    void keepAwake(bool wanted) override { awake = wanted; }
    void exit() override { exited = true; }

    HeadlessOptions options;
    bool awake = false;
    bool exited = false;
};

}  // namespace orvanta
