/*
 * Draws a stage with SDL's accelerated renderer, into the window or into a target that is read
 * back as a bitmap. Pictures become regions, each a part of a sheet: several can share a page,
 * while a target has a sheet of its own. Both draw and fill end in submit, which sends one quad as
 * two triangles. Colours carry their alpha multiplied in, and batch_ remembers the last texture
 * and blend so that changes can be counted as draw calls.
 */
#include "host/sdl/SdlRenderer.h"

#include <algorithm>
#include <array>

#include "host/sdl/LeakCheck.h"
#include "runtime/display/Stage.h"

namespace orvanta {
namespace {

constexpr int pageSide = 1024;

// The source is added as it is, because its alpha is already multiplied in. A 128 of alpha 128
// over a 100 gives 128 + 100 * 127 / 255, about 178; with add it gives 228.
SDL_BlendMode premultipliedMode(Blend blend) {
    const SDL_BlendFactor kept =
        blend == Blend::add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Colour colour) {
    // Clamping keeps the products in the range of a byte. A channel of 200 at alpha 0.5 becomes
    // 100, and the alpha itself 128.
    const auto scaled = [alpha = std::clamp(colour.alpha, 0.0, 1.0)](int channel) {
        return static_cast<Uint8>(std::lround(channel * alpha));
    };
    return {scaled(colour.red()), scaled(colour.green()), scaled(colour.blue()), scaled(255)};
}

std::shared_ptr<SDL_Renderer> makeRenderer(SDL_Window& window) {
    // SDL reads these hints when it makes the renderer and its textures, so they come first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        &window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw SdlError("the display has no OpenGL");
    // This marks only libraries that are loaded by now, so it has to follow the renderer, which
    // brings in the graphics driver.
    keepLibrariesForLeakCheck();
    // A fill has no texture to carry a blend mode and takes the renderer's.
    SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(Blend::over));
    return {renderer, SdlDeleter()};
}

SDL_FPoint toSdl(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

/// One texture on the device.
class SdlRenderer::Sheet {
public:
    /// A target needs a release, and other sheets none.
    Sheet(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height,
          SDL_TextureAccess access, std::optional<FramebufferRelease> release = std::nullopt)
        : texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height)),
          size{1.0 * width, 1.0 * height},
          renderer_(renderer),
          release_(release) {
        if (!texture) throw SdlError("a texture cannot be made");
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    // A renderer takes its textures with it.
    ~Sheet() {
        const auto renderer = renderer_.lock();
        if (!renderer) return;
        // The release binds the texture as a target, so it has to run before the texture is
        // destroyed.
        if (release_) (*release_)(*renderer, *texture);
        SDL_DestroyTexture(texture);
    }

    [[nodiscard]] bool lost() const { return renderer_.expired(); }

    void write(const SDL_Rect& area, const Bitmap& bitmap) const {
        SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * Bitmap::channels);
    }

    SDL_Texture* const texture;
    const Vec2 size;

private:
    // Weak, so that a texture kept by others does not keep the renderer alive; lost() then reports
    // that it is gone.
    std::weak_ptr<SDL_Renderer> renderer_;
    std::optional<FramebufferRelease> release_;
};

/// A sheet, or a part of a shared one.
class SdlRenderer::Region final : public Texture {
public:
    Region(std::shared_ptr<Sheet> onSheet, const SDL_Rect& within)
        : sheet(std::move(onSheet)), area(within) {}

    [[nodiscard]] bool lost() const override { return sheet->lost(); }
    [[nodiscard]] Vec2 size() const override { return {1.0 * area.w, 1.0 * area.h}; }

    const std::shared_ptr<Sheet> sheet;
    const SDL_Rect area;
};

SdlRenderer::SdlRenderer(SDL_Window& window)
    : renderer_(makeRenderer(window)), framebufferRelease_(*renderer_) {}

SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {1.0 * std::max(width, 1), 1.0 * std::max(height, 1)};
}

void SdlRenderer::present(Stage& stage) {
    drawStage(stage);
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlRenderer::capture(Stage& stage) {
    Bitmap bitmap = Bitmap::blank(static_cast<int>(stage.outputSize().x),
                                  static_cast<int>(stage.outputSize().y));
    const auto target = makeTarget(bitmap.width, bitmap.height);
    pushTarget(*target);
    drawStage(stage);
    const int failed = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            bitmap.pixels.data(), bitmap.width * Bitmap::channels);
    // The target is popped before a failure is thrown, so that later drawing goes to the former
    // target again.
    popTarget();
    if (failed) throw SdlError("the picture cannot be read back");
    return bitmap;
}

std::unique_ptr<Texture> SdlRenderer::upload(const Bitmap& bitmap, Lifetime lifetime) {
    auto region = sharesPage(bitmap, lifetime)
                      ? roomOnPage(bitmap.width, bitmap.height)
                      : ownSheet(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
    region->sheet->write(region->area, bitmap);
    return region;
}

std::unique_ptr<Texture> SdlRenderer::makeTarget(int width, int height) {
    return ownSheet(width, height, SDL_TEXTUREACCESS_TARGET);
}

void SdlRenderer::pushTarget(Texture& target) {
    outerTargets_.push_back(SDL_GetRenderTarget(renderer_.get()));
    SDL_SetRenderTarget(renderer_.get(), static_cast<Region&>(target).sheet->texture);
    clear({0, 0, 0, 0});
}

void SdlRenderer::popTarget() {
    SDL_SetRenderTarget(renderer_.get(), outerTargets_.back());
    outerTargets_.pop_back();
    batch_.reset();
}

void SdlRenderer::draw(const Texture& texture, const Rect& source, const Matrix& quad, double alpha,
                       Blend blend) {
    // The cast relies on the texture coming from this class, which makes nothing but regions.
    const auto& region = static_cast<const Region&>(texture);
    const Sheet& sheet = *region.sheet;
    // From pixels of the picture to fractions of the sheet: a source x of 28 in a picture at 100
    // on a page of 1024 gives 128 / 1024 = 0.125.
    const Rect uv{(region.area.x + source.x) / sheet.size.x,
                  (region.area.y + source.y) / sheet.size.y, source.width / sheet.size.x,
                  source.height / sheet.size.y};
    // Pictures on one page share the texture, so the mode left by the last draw may be another
    // one.
    SDL_SetTextureBlendMode(sheet.texture, premultipliedMode(blend));
    submit({sheet.texture, blend}, uv, quad, premultiplied({0xFFFFFF, alpha}));
}

void SdlRenderer::fill(const Matrix& quad, Colour colour) {
    submit({}, {}, quad, premultiplied(colour));
}

std::unique_ptr<SdlRenderer::Region> SdlRenderer::roomOnPage(int width, int height) {
    for (Page& page : pages_) {
        if (const auto area = page.packer.place(width, height)) {
            return std::make_unique<Region>(page.sheet, *area);
        }
    }
    // Pictures carry their own clear rim, so they can lie side by side on a cleared page.
    auto sheet = std::make_shared<Sheet>(renderer_, pageSide, pageSide, SDL_TEXTUREACCESS_STATIC);
    sheet->write({0, 0, pageSide, pageSide}, Bitmap::blank(pageSide, pageSide));
    pages_.push_back({std::move(sheet), ShelfPacker(pageSide)});
    // The new page is empty, so the second round finds room, provided the packer can fit the
    // picture on an empty page; one that is too large must not come here.
    return roomOnPage(width, height);
}

std::unique_ptr<SdlRenderer::Region> SdlRenderer::ownSheet(int width, int height,
                                                           SDL_TextureAccess access) {
    auto release =
        access == SDL_TEXTUREACCESS_TARGET ? std::optional(framebufferRelease_) : std::nullopt;
    return std::make_unique<Region>(
        std::make_shared<Sheet>(renderer_, width, height, access, release),
        SDL_Rect{0, 0, width, height});
}

void SdlRenderer::drawStage(Stage& stage) {
    drawCalls_ = 0;
    clear({255, 255, 255, 255});
    stage.render(*this);
}

void SdlRenderer::clear(SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_.get());
    batch_.reset();
}

void SdlRenderer::submit(Batch batch, const Rect& uv, const Matrix& quad, SDL_Color colour) {
    // Quads in a row with the same texture and blend count as one call: A, A, fill, A makes 3.
    // After a clear or a popped target batch_ is empty, so the next quad counts.
    if (batch_ != batch) ++drawCalls_;
    batch_ = batch;

    static constexpr std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    static constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, corners.size()> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = {toSdl(quad.apply(corners[i])), colour,
                       toSdl(Matrix::onto(uv).apply(corners[i]))};
    }
    SDL_RenderGeometry(renderer_.get(), batch.texture, vertices.data(), vertices.size(),
                       triangles.data(), triangles.size());
}

}  // namespace orvanta
