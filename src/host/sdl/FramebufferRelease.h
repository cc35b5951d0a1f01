#pragma once

#include "host/sdl/Sdl.h"

namespace orvanta {

/// SDL's OpenGL renderers keep a framebuffer for each size of render target as long as they live,
/// and OpenGL lets a framebuffer that is not bound keep alive the texture last attached to it. A
/// target of a size that is not used again, as a resized window leaves them, would never be freed.
class FramebufferRelease {
public:
    /// Does nothing on a renderer that draws with something else.
    explicit FramebufferRelease(SDL_Renderer& renderer);

    /// Takes a target off its framebuffer, so that destroying it frees it. The renderer draws into
    /// the same target afterwards.
    void operator()(SDL_Renderer& renderer, SDL_Texture& target) const;

private:
    /// OpenGL's glFramebufferTexture2D, as the renderer calls it.
    void* attach_ = nullptr;
};

}  // namespace orvanta
