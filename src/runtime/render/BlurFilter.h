#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/render/Painter.h"

namespace orvanta {

/// A box blur of what is drawn at one pixel a stage unit. It is kept at half that resolution,
/// which the box hides, until its content changes.
class BlurFilter {
public:
    /// The box's width and height in stage units.
    explicit BlurFilter(Vec2 size) : size_(size) {}

    /// `revision` tells whether what `paintSharp` draws has changed.
    void paint(const Painter& painter, Vec2 stageSize, std::uint64_t revision,
               const std::function<void(const Painter&)>& paintSharp);

    /// A blur hides fine steps of motion, and each step costs a whole blur: so a change under it,
    /// at `now` in seconds, waits if the last was shown less than a fifteenth of a second before.
    /// Answers whether it waits.
    bool holdChange(double now);
    [[nodiscard]] bool waiting() const { return waiting_; }
    /// Whether the change that waits may be shown at `now`. It then no longer waits.
    bool releaseChange(double now);

private:
    [[nodiscard]] bool due(double now) const;

    Vec2 size_;
    std::unique_ptr<Texture> sharp_;
    std::unique_ptr<Texture> halfway_;
    std::unique_ptr<Texture> result_;
    std::uint64_t revision_ = 0;
    Matrix transform_;
    std::optional<double> shownAt_;
    bool waiting_ = false;
};

}  // namespace orvanta
