/*
 * Ties SDL's handles to C++ lifetimes: the deleter picks the right freeing function by the
 * pointer's type, and the video guard pairs each start with one stop. Failures to start become
 * exceptions that carry SDL's message.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace orvanta {

/// Says what could not be done, followed by SDL's own reason.
class SdlError final : public std::runtime_error {
public:
    // SDL_GetError holds the latest message, so throw this before calling SDL again.
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Keeps SDL's video running.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display");
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // A mask of 0 means that no subsystem, such as audio, is still running.
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
};

}  // namespace orvanta
