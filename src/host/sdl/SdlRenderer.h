#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/sdl/FramebufferRelease.h"
#include "host/sdl/Sdl.h"
#include "host/sdl/ShelfPacker.h"
#include "runtime/render/Renderer.h"

namespace orvanta {

class Stage;

/// Draws into a window on the graphics device. When the device is lost, make a new one: the
/// textures of this one then read as lost, and their owners make them again.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer() override;

    /// In pixels.
    [[nodiscard]] Vec2 outputSize() const;
    /// Draws the stage over the whole window and shows it.
    void present(Stage& stage);
    /// Draws the stage at its output size and gives the pixels.
    Bitmap capture(Stage& stage);
    /// Runs of one texture and one blend in the last frame; the device takes each as one call.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

    std::unique_ptr<Texture> upload(const Bitmap& bitmap, Lifetime lifetime) override;
    std::unique_ptr<Texture> makeTarget(int width, int height) override;
    void pushTarget(Texture& target) override;
    void popTarget() override;
    void draw(const Texture& texture, const Rect& source, const Matrix& quad, double alpha,
              Blend blend) override;
    void fill(const Matrix& quad, Colour colour) override;

private:
    class Sheet;
    class Region;

    /// A sheet that many small pictures share.
    struct Page {
        std::shared_ptr<Sheet> sheet;
        ShelfPacker packer;
    };

    struct Batch {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::over;

        friend bool operator==(const Batch& a, const Batch& b) = default;
    };

    std::unique_ptr<Region> roomOnPage(int width, int height);
    std::unique_ptr<Region> ownSheet(int width, int height, SDL_TextureAccess access);
    void drawStage(Stage& stage);
    void clear(SDL_Color colour);
    void submit(Batch batch, const Rect& uv, const Matrix& quad, SDL_Color colour);

    std::shared_ptr<SDL_Renderer> renderer_;
    FramebufferRelease framebufferRelease_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> outerTargets_;
    std::optional<Batch> batch_;
    int drawCalls_ = 0;
};

}  // namespace orvanta
