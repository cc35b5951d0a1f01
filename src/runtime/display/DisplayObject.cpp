/*
 * Placement, bounds, picking, event dispatch and painting for a node of the display tree, built on
 * a matrix to the parent's coordinates that is worked out on demand and kept. Picking goes down
 * the tree through inverted matrices and painting through multiplied ones, while events and
 * invalidation climb the parent pointers. Subclasses supply the content through `contentBounds`,
 * `pickContent` and `paintContent`.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"

namespace orvanta {

Stage* DisplayObject::stage() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setPosition(Vec2 position) {
    // A move changes only the origin, so a kept matrix is patched in place, while a new rotation
    // or scale drops it.
    if (change(position_, position) && transform_) transform_->origin = position;
}

void DisplayObject::setRotation(double degrees) {
    if (change(rotation_, degrees)) transform_.reset();
}

void DisplayObject::setScale(Vec2 scale) {
    if (change(scale_, scale)) transform_.reset();
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // The parent is told directly, because `invalidate` on an object that has just been hidden
    // would stop there and leave the parent's revision as it was.
    if (parent_) parent_->invalidate();
}

const Matrix& DisplayObject::transform() const {
    if (!transform_) transform_ = Matrix::placing(position_, rotation_, scale_);
    return *transform_;
}

Matrix DisplayObject::transformToStage() const {
    // The stage's own transform is the zoom, which lies outside stage coordinates.
    if (!parent_) return dynamic_cast<const Stage*>(this) ? Matrix{} : transform();
    return parent_->transformToStage() * transform();
}

Vec2 DisplayObject::localToStage(Vec2 point) const {
    return transformToStage().apply(point);
}

Vec2 DisplayObject::stageToLocal(Vec2 point) const {
    const auto inverse = transformToStage().inverse();
    // A matrix without an inverse, as with a scale of zero, gives the origin.
    return inverse ? inverse->apply(point) : Vec2{};
}

std::optional<Rect> DisplayObject::boundsUnder(const Matrix& transform) const {
    // A set box replaces both the content and the hit area, which are otherwise united.
    if (box_) return transform.boxOf(*box_);
    const auto content = contentBounds(transform);
    if (!hitArea_) return content;
    const Rect area = transform.boxOf(*hitArea_);
    return content ? content->united(area) : area;
}

Rect DisplayObject::localBounds() const {
    return boundsUnder({}).value_or(Rect{});
}

Rect DisplayObject::bounds() const {
    return boundsUnder(transform()).value_or(Rect{position_.x, position_.y});
}

Rect DisplayObject::stageBounds() const {
    const Matrix toStage = transformToStage();
    return boundsUnder(toStage).value_or(Rect{toStage.origin.x, toStage.origin.y});
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
    const auto own = boundsUnder(transformToStage());
    const auto others = other.boundsUnder(other.transformToStage());
    return own && others && own->overlaps(*others);
}

DisplayObject* DisplayObject::pick(Vec2 pointInParent) {
    if (!shown() || !pointerEnabled_) return nullptr;
    const auto inverse = transform().inverse();
    if (!inverse) return nullptr;
    const Vec2 point = inverse->apply(pointInParent);
    // Without a hit area the content alone decides. With one, a point outside it is refused even
    // over content, and inside it this object answers when nothing in the content does.
    if (!hitArea_) return pickContent(point);
    if (!hitArea_->contains(point)) return nullptr;
    DisplayObject* inner = pickContent(point);
    return inner ? inner : this;
}

DisplayObject* DisplayObject::pickContent(Vec2 point) {
    const auto box = contentBounds({});
    return box && box->contains(point) ? this : nullptr;
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::pathToRoot() {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* object = this; object; object = object->parent_) {
        path.push_back(object->shared_from_this());
    }
    return path;
}

void DisplayObject::dispatch(const Event& event) {
    // The path is fixed before the first handler runs, so a handler that moves or removes the
    // object does not change who is notified.
    for (const auto& object : pathToRoot()) {
        object->notify(event);
        if (!event.bubbles()) break;
    }
}

void DisplayObject::paint(const Painter& parentPainter) {
    if (!shown() || alpha_ <= 0) return;
    Painter painter = parentPainter;
    painter.transform = parentPainter.transform * transform();
    // Alphas multiply down the tree: 0.5 inside 0.5 paints at 0.25.
    painter.alpha *= std::min(alpha_, 1.0);
    paintContent(painter);
}

void DisplayObject::invalidate() {
    for (DisplayObject* object = this; object; object = object->parent_) {
        // A container that holds the change stops it before its own revision goes up, so nothing
        // above it sees a change yet. The starting object is not asked, so a change to the holder
        // itself gets past it.
        if (object != this && object->holdChange()) return;
        ++object->revision_;
        if (!object->shown()) break;
    }
}

}  // namespace orvanta
