#pragma once

#include "runtime/display/Container.h"

namespace orvanta {

class FontLibrary;
class Stage;
struct ContextMenuItem;

/// The stage's context menu while it is open.
class ContextMenuView final : public Container {
public:
    /// `position` is on the unzoomed stage. The stage must have a context menu.
    ContextMenuView(Stage& stage, FontLibrary& fonts, Vec2 position);

    /// Runs the item that `target` belongs to, if any.
    void choose(const DisplayObject* target) const;

private:
    struct Row {
        const DisplayObject* area = nullptr;
        std::function<void()> choose;
    };

    void layOut(const std::vector<ContextMenuItem>& items, FontLibrary& fonts);

    std::vector<Row> rows_;
};

}  // namespace orvanta
