#include "runtime/render/BlurFilter.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

/// Adds a copy of `source` moved along one axis. The strip that the move uncovers is filled from
/// the outermost pixels, or the picture would fade toward its edges.
void addShifted(Renderer& renderer, const Texture& source, Vec2 shift, double weight) {
    const Rect whole = Rect::between({}, source.size());
    renderer.draw(source, whole, Matrix::moving(shift) * Matrix::onto(whole), weight, Blend::add);

    Rect edge = whole;
    Rect strip = whole;
    if (shift.x != 0) {
        edge.width = 1;
        strip.width = std::abs(shift.x);
        if (shift.x < 0) edge.x = whole.width - 1;
        if (shift.x < 0) strip.x = whole.width + shift.x;
    } else {
        edge.height = 1;
        strip.height = std::abs(shift.y);
        if (shift.y < 0) edge.y = whole.height - 1;
        if (shift.y < 0) strip.y = whole.height + shift.y;
    }
    renderer.draw(source, edge, Matrix::onto(strip), weight, Blend::add);
}

/// Averages along `reach`. A copy that falls between two pixels takes in both, so one copy serves
/// for every two pixels of the reach.
void smear(Renderer& renderer, const Texture& source, Texture& target, Vec2 reach) {
    const int copies = std::max(1, static_cast<int>(std::lround(reach.length() / 2)));
    renderer.pushTarget(target);
    for (int i = 0; i < copies; ++i) {
        addShifted(renderer, source, reach.scaledTo(2 * i - copies + 0.5), 1.0 / copies);
    }
    renderer.popTarget();
}

}  // namespace

void BlurFilter::paint(const Painter& painter, Vec2 stageSize, std::uint64_t revision,
                       const std::function<void(const Painter&)>& paintSharp) {
    Renderer& renderer = painter.renderer;
    const bool fresh = !result_ || result_->lost();
    if (fresh) {
        result_ = renderer.makeTarget(static_cast<int>(stageSize.x), static_cast<int>(stageSize.y));
        halfway_ =
            renderer.makeTarget(static_cast<int>(stageSize.x), static_cast<int>(stageSize.y));
    }
    if (fresh || revision != revision_ || painter.transform != transform_) {
        revision_ = revision;
        transform_ = painter.transform;
        const Vec2 detail{painter.targetSize.x / stageSize.x, painter.targetSize.y / stageSize.y};
        renderer.pushTarget(*result_);
        paintSharp({renderer, stageSize, Matrix::scaling({1 / detail.x, 1 / detail.y}) * transform_,
                    1, detail});
        renderer.popTarget();
        smear(renderer, *result_, *halfway_, {size_.x, 0});
        smear(renderer, *halfway_, *result_, {0, size_.y});
    }
    renderer.draw(*result_, Rect::between({}, stageSize), Matrix::scaling(painter.targetSize),
                  painter.alpha, Blend::over);
}

}  // namespace orvanta
