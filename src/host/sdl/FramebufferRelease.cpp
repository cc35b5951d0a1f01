/*
 * Detaches a render target by binding it through SDL, attaching texture 0 in its place and
 * restoring the target that was set before. The OpenGL function is looked up once, by the
 * renderer's name, and without it the call does nothing.
 */
#include "host/sdl/FramebufferRelease.h"

#include <SDL_opengl.h>

#include <string_view>

namespace orvanta {
namespace {

const char* attachFunction(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return nullptr;
    const std::string_view name = info.name;
    if (name == "opengl") return "glFramebufferTexture2DEXT";
    if (name == "opengles2") return "glFramebufferTexture2D";
    return nullptr;
}

}  // namespace

FramebufferRelease::FramebufferRelease(SDL_Renderer& renderer) {
    if (const char* function = attachFunction(renderer)) attach_ = SDL_GL_GetProcAddress(function);
}

void FramebufferRelease::operator()(SDL_Renderer& renderer, SDL_Texture& target) const {
    if (!attach_) return;
    SDL_Texture* outer = SDL_GetRenderTarget(&renderer);
    // This binds the target's framebuffer and attaches the target.
    SDL_SetRenderTarget(&renderer, &target);
    // The names are the same in OpenGL ES 2.
    reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(attach_)(
        GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    // When the target itself was current, drawing goes back to the window, as the target's
    // framebuffer now has no texture.
    SDL_SetRenderTarget(&renderer, outer == &target ? nullptr : outer);
}

}  // namespace orvanta
