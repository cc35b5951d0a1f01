#pragma once

#include <cstdint>
#include <memory>

#include "runtime/math/Matrix.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/Colour.h"

namespace orvanta {

/// Pixels that a renderer holds. A texture may outlive its renderer, and is lost then.
class Texture {
public:
    virtual ~Texture() = default;

    /// A lost texture can only be dropped and made again.
    [[nodiscard]] virtual bool lost() const = 0;
    [[nodiscard]] virtual Vec2 size() const = 0;
};

enum class Blend : std::uint8_t { over, add };

/// How long a texture is going to be kept. Small lasting ones share pages, which saves draw calls.
enum class Lifetime : std::uint8_t { passing, lasting };

[[nodiscard]] inline bool sharesPage(const Bitmap& bitmap, Lifetime lifetime) {
    constexpr int largestOnPage = 128;
    return lifetime == Lifetime::lasting && bitmap.width <= largestOnPage &&
           bitmap.height <= largestOnPage;
}

/// Draws premultiplied pixels. A `quad` sends the unit square to the pixels of the current target.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> upload(const Bitmap& bitmap, Lifetime lifetime) = 0;
    virtual std::unique_ptr<Texture> makeTarget(int width, int height) = 0;

    /// Clears a texture from `makeTarget` and draws into it until the matching `popTarget`.
    virtual void pushTarget(Texture& target) = 0;
    virtual void popTarget() = 0;

    /// `source` is in the texture's pixels.
    virtual void draw(const Texture& texture, const Rect& source, const Matrix& quad, double alpha,
                      Blend blend) = 0;
    /// Its edges are not smoothed.
    virtual void fill(const Matrix& quad, Colour colour) = 0;
};

}  // namespace orvanta
