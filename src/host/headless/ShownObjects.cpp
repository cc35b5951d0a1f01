/*
 * Lists the visible objects of a display tree by walking it depth first. A hidden object is
 * skipped with its whole branch, even if objects inside it count as shown. The root itself is
 * neither listed nor checked.
 */
#include "host/headless/ShownObjects.h"

#include "runtime/display/Container.h"

namespace orvanta {
namespace {

void collect(const DisplayObject& object, std::vector<DisplayObject*>& objects) {
    const auto* container = dynamic_cast<const Container*>(&object);
    if (container == nullptr) return;
    for (const auto& child : container->children()) {
        if (!child->shown()) continue;
        objects.push_back(child.get());
        collect(*child, objects);
    }
}

}  // namespace

std::vector<DisplayObject*> shownWithin(const DisplayObject& root) {
    std::vector<DisplayObject*> objects;
    collect(root, objects);
    return objects;
}

}  // namespace orvanta
