#include "runtime/render/BlurFilter.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

/// Adds a copy of `source`, stretched over the target and moved along one axis by `shift` of the
/// target's pixels. The strip that the move uncovers is filled from the outermost pixels, or the
/// picture would fade toward its edges.
void addShifted(Renderer& renderer, const Texture& source, Vec2 targetSize, Vec2 shift,
                double weight) {
    const Rect whole = Rect::between({}, source.size());
    const Rect area = Rect::between({}, targetSize);
    renderer.draw(source, whole, Matrix::moving(shift) * Matrix::onto(area), weight, Blend::add);

    Rect edge = whole;
    Rect strip = area;
    if (shift.x != 0) {
        edge.width = 1;
        strip.width = std::abs(shift.x);
        if (shift.x < 0) edge.x = whole.width - 1;
        if (shift.x < 0) strip.x = area.width + shift.x;
    } else {
        edge.height = 1;
        strip.height = std::abs(shift.y);
        if (shift.y < 0) edge.y = whole.height - 1;
        if (shift.y < 0) strip.y = area.height + shift.y;
    }
    renderer.draw(source, edge, Matrix::onto(strip), weight, Blend::add);
}

/// Averages `reach` pixels of the source along one axis, into a target that has half as many
/// along it. Each copy is moved so that every target pixel falls between two source pixels and
/// takes in both: one copy serves for every two pixels of the reach, and the box stays centred.
void smearHalving(Renderer& renderer, const Texture& source, Texture& target, Vec2 reach) {
    const int copies = std::max(1, static_cast<int>(std::lround(reach.length() / 2)));
    renderer.pushTarget(target);
    for (int i = 0; i < copies; ++i) {
        addShifted(renderer, source, target.size(), reach.scaledTo(i - (copies - 1) / 2.0),
                   1.0 / copies);
    }
    renderer.popTarget();
}

}  // namespace

bool BlurFilter::holdChange(double now) {
    if (!waiting_ && due(now)) {
        shownAt_ = now;
        return false;
    }
    waiting_ = true;
    return true;
}

bool BlurFilter::releaseChange(double now) {
    if (!waiting_ || !due(now)) return false;
    waiting_ = false;
    shownAt_ = now;
    return true;
}

bool BlurFilter::due(double now) const {
    // Fifteen a second. Ticks come in whole milliseconds, so four at 60 a second may make 66.
    constexpr double shortestGap = 0.065;
    return !shownAt_ || now - *shownAt_ >= shortestGap;
}

void BlurFilter::paint(const Painter& painter, Vec2 stageSize, std::uint64_t revision,
                       const std::function<void(const Painter&)>& paintSharp) {
    Renderer& renderer = painter.renderer;
    const bool fresh = !result_ || result_->lost();
    if (fresh) {
        const int width = static_cast<int>(stageSize.x);
        const int height = static_cast<int>(stageSize.y);
        sharp_ = renderer.makeTarget(width, height);
        halfway_ = renderer.makeTarget((width + 1) / 2, height);
        result_ = renderer.makeTarget((width + 1) / 2, (height + 1) / 2);
    }
    if (fresh || revision != revision_ || painter.transform != transform_) {
        revision_ = revision;
        transform_ = painter.transform;
        const Vec2 detail{painter.targetSize.x / stageSize.x, painter.targetSize.y / stageSize.y};
        renderer.pushTarget(*sharp_);
        paintSharp({renderer, stageSize, Matrix::scaling({1 / detail.x, 1 / detail.y}) * transform_,
                    1, detail});
        renderer.popTarget();
        smearHalving(renderer, *sharp_, *halfway_, {size_.x, 0});
        smearHalving(renderer, *halfway_, *result_, {0, size_.y});
    }
    renderer.draw(*result_, Rect::between({}, result_->size()), Matrix::scaling(painter.targetSize),
                  painter.alpha, Blend::over);
}

}  // namespace orvanta
