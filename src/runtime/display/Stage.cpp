/*
 * Drives the display from its root: `tick` advances the time, the clips and the focused field,
 * notifies its listeners and then passes on held changes, while `render` paints the tree scaled
 * from stage units to output pixels. The focus is a weak reference, checked against the tree when
 * `focus` reads it.
 */
#include "runtime/display/Stage.h"

#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/render/Painter.h"
#include "runtime/text/TextField.h"

namespace orvanta {

std::shared_ptr<DisplayObject> Stage::focus() {
    auto object = focus_.lock();
    return object && object->stage() == this ? object : nullptr;
}

std::shared_ptr<TextField> Stage::focusedField() {
    return std::dynamic_pointer_cast<TextField>(focus());
}

void Stage::setFocus(DisplayObject* object) {
    // Reads `focus_` directly, so that a field which has already left the stage is still told that
    // it lost the focus.
    const auto old = focus_.lock();
    if (old.get() == object) return;
    if (auto* field = dynamic_cast<TextField*>(old.get())) field->setFocused(false);
    focus_ = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (auto* field = dynamic_cast<TextField*>(object)) field->setFocused(true);
}

void Stage::tick(double seconds) {
    time_ += seconds;
    // Gathered first, because frame scripts change the tree.
    std::vector<std::shared_ptr<Clip>> clips;
    collectAnimated(clips);
    for (const auto& clip : clips) clip->advance(seconds);
    if (const auto field = focusedField()) field->advance(seconds);
    notify(Event(events::tick.name));

    // The list is emptied first, because the loop puts back the containers that still wait.
    // Destroyed ones drop out.
    for (const auto& holder : std::exchange(holders_, {})) {
        const auto container = holder.lock();
        if (container && container->passHeldChange(time_)) holders_.push_back(holder);
    }
}

void Stage::awaitHeldChange(Container& holder) {
    holders_.push_back(std::static_pointer_cast<Container>(holder.shared_from_this()));
}

void Stage::render(Renderer& renderer) {
    // A stage 800 units wide on 1600 pixels gets a horizontal scale of 2.
    paint({renderer, outputSize_,
           Matrix::scaling({outputSize_.x / size_.x, outputSize_.y / size_.y})});
}

}  // namespace orvanta
