#pragma once

#include "host/sdl/Sdl.h"
#include "runtime/platform/Clipboard.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/text/Utf8.h"

namespace orvanta {

class SdlClock final : public Clock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override {
        return static_cast<std::int64_t>(SDL_GetTicks64());
    }
};

class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string text() const override {
        const SdlPointer<char> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

/// Silent unless the environment variable ORVANTA_LOG is set, to anything but "" and "0". A line
/// stays one line, whatever a file or a setting put into it.
class SdlLog final : public Log {
public:
    void write(std::string_view line) override {
        if (wanted_) SDL_Log("%s", oneLine(line).c_str());
    }

private:
    static bool isWanted() {
        const char* wanted = SDL_getenv("ORVANTA_LOG");
        return wanted && *wanted != '\0' && std::string_view(wanted) != "0";
    }

    bool wanted_ = isWanted();
};

}  // namespace orvanta
