#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/render/Painter.h"

namespace orvanta {

/// A box blur, worked out at one pixel a stage unit and kept until its content changes.
class BlurFilter {
public:
    /// The box's width and height in stage units.
    explicit BlurFilter(Vec2 size) : size_(size) {}

    /// `revision` tells whether what `paintSharp` draws has changed.
    void paint(const Painter& painter, Vec2 stageSize, std::uint64_t revision,
               const std::function<void(const Painter&)>& paintSharp);

private:
    Vec2 size_;
    std::unique_ptr<Texture> result_;
    std::unique_ptr<Texture> halfway_;
    std::uint64_t revision_ = 0;
    Matrix transform_;
};

}  // namespace orvanta
