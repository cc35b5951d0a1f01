#pragma once

#include "runtime/render/Renderer.h"

namespace orvanta {

/// Takes every drawing order and shows nothing, so that all that is left is the game's own work.
class NullRenderer final : public Renderer {
public:
    std::unique_ptr<Texture> upload(const Bitmap& bitmap, Lifetime /*lifetime*/) override {
        return makeTarget(bitmap.width, bitmap.height);
    }
    std::unique_ptr<Texture> makeTarget(int width, int height) override {
        return std::make_unique<NullTexture>(Vec2{1.0 * width, 1.0 * height});
    }
    void pushTarget(Texture& /*target*/) override {}
    void popTarget() override {}
    void draw(const Texture& /*texture*/, const Rect& /*source*/, const Matrix& /*quad*/,
              double /*alpha*/, Blend /*blend*/) override {}
    void fill(const Matrix& /*quad*/, Colour /*colour*/) override {}

private:
    class NullTexture final : public Texture {
    public:
        explicit NullTexture(Vec2 size) : size_(size) {}
        [[nodiscard]] bool lost() const override { return false; }
        [[nodiscard]] Vec2 size() const override { return size_; }

    private:
        Vec2 size_;
    };
};

}  // namespace orvanta
