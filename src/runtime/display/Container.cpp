/*
 * Keeps an ordered list of children, the first at the bottom, and passes painting, picking,
 * measuring and picture requests down to them. The list owns the children, while each child points
 * back with a plain `parent_`, so whatever changes the list must set both and then call
 * `invalidate`. `inFrame_` on a child says whether it exists on a clip's current frame. A blur,
 * when set, comes between the container and the painting of its children.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <utility>

#include "runtime/assets/AssetError.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/Stage.h"
#include "runtime/render/BlurFilter.h"

namespace orvanta {

Container::Container() = default;

Container::~Container() {
    // Others may still hold a child, whose plain pointer would otherwise dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Reordering within the same parent keeps the frame state; a new parent starts it afresh.
    if (child->parent_ != this) child->inFrame_ = true;
    // Comes before the index is limited, so `index` counts places without the child: moving A of
    // A, B, C to 2 gives B, C, A. The by-value pointer keeps the child alive in between.
    child->removeFromParent();
    child->parent_ = this;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(child));
    invalidate();
}

void Container::removeChild(DisplayObject& child) {
    const auto index = childIndex(child);
    if (!index) return;
    // Let go of it only once the list is in order again: its destructor may come back here.
    const auto removed = std::move(children_[*index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
    removed->parent_ = nullptr;
    invalidate();
}

void Container::removeChildren() {
    if (children_.empty()) return;
    // The list is already empty while the parents are cleared, and children that nobody else holds
    // die only on return.
    const Children removed = std::exchange(children_, {});
    for (const auto& child : removed) child->parent_ = nullptr;
    invalidate();
}

std::optional<std::size_t> Container::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return i;
    }
    return std::nullopt;
}

void Container::setChildIndex(DisplayObject& child, std::size_t index) {
    const auto current = childIndex(child);
    // An object that is not a child here, or is already in place, causes no repaint.
    if (current && *current != index) addChildAt(child.shared_from_this(), index);
}

// Names may repeat across frames, so a child on the current frame wins over an earlier one that is
// not; failing that, the first match is returned.
DisplayObject* Container::findChild(std::string_view name) const {
    DisplayObject* onAnotherFrame = nullptr;
    for (const auto& child : children_) {
        if (child->name() != name) continue;
        if (child->inFrame_) return child.get();
        if (!onAnotherFrame) onAnotherFrame = child.get();
    }
    return onAnotherFrame;
}

Clip& Container::child(std::string_view name) const {
    // A child that is no clip ends in the same error as a missing one.
    if (auto* clip = dynamic_cast<Clip*>(findChild(name))) return *clip;
    const auto* self = dynamic_cast<const Clip*>(this);
    const std::string& owner = self && !self->asset().empty() ? self->asset() : this->name();
    throw AssetError("the picture \"" + owner + "\" has no child \"" + std::string(name) + '"');
}

void Container::flatten(const Rect& area) {
    const auto content = std::make_shared<Container>();
    // This copy keeps the children alive between the two parents. They keep their order under
    // `content`, which the snapshot replaces them with.
    const Children moved = children_;
    removeChildren();
    for (const auto& child : moved) content->addChild(child);
    addNew<Snapshot>(content, area);
}

void Container::setBlur(std::optional<Vec2> size) {
    if (!size && !blur_) return;
    // Even an unchanged size builds a new filter and repaints.
    blur_ = size ? std::make_unique<BlurFilter>(*size) : nullptr;
    invalidate();
}

// True while a held change must wait longer. Once the filter releases it, the container is
// invalidated and the answer is false, as it is when nothing was held.
bool Container::passHeldChange(double now) {
    if (!blur_ || !blur_->waiting()) return false;
    if (!blur_->releaseChange(now)) return true;
    invalidate();
    return false;
}

bool Container::holdChange() {
    Stage* root = blur_ ? stage() : nullptr;
    if (!root) return false;
    // Read before `holdChange` can alter it, so the stage is told once for each wait and not for
    // every change during it.
    const bool waited = blur_->waiting();
    if (!blur_->holdChange(root->time())) return false;
    if (!waited) root->awaitHeldChange(*this);
    return true;
}

bool Container::requestPictures() {
    bool atHand = true;
    for (const auto& child : children_) {
        // Goes on after a child that is not ready, so that all shown children send for their
        // pictures in one pass.
        if (child->shown() && !child->requestPictures()) atHand = false;
    }
    return atHand;
}

void Container::collectAnimated(std::vector<std::shared_ptr<Clip>>& clips) {
    for (const auto& child : children_) {
        if (child->inFrame_) child->collectAnimated(clips);
    }
}

std::optional<Rect> Container::contentBounds(const Matrix& transform) const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (!child->inFrame_) continue;
        // The child's own transform applies first, then the one passed in. Children without bounds
        // add nothing, and if none has any the result is empty.
        if (const auto box = child->boundsUnder(transform * child->transform())) {
            all = all ? all->united(*box) : *box;
        }
    }
    return all;
}

DisplayObject* Container::pickContent(Vec2 point) {
    // Backwards, because the last child is painted on top and should be hit first.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->pick(point)) return hit;
    }
    return nullptr;
}

void Container::paintContent(const Painter& painter) {
    // The filter needs the stage's size, so a blurred container off the stage paints its children
    // sharp.
    const Stage* root = blur_ ? stage() : nullptr;
    if (root) {
        blur_->paint(painter, root->size(), revision(),
                     [this](const Painter& sharp) { paintChildren(sharp); });
    } else {
        paintChildren(painter);
    }
}

void Container::paintChildren(const Painter& painter) {
    for (const auto& child : children_) child->paint(painter);
}

}  // namespace orvanta
