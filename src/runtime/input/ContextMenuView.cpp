/*
 * Builds a menu of rows and places it so that it looks unzoomed on a zoomed stage. The rows come
 * from the stage's menu, after two zoom items if it asks for them. `layOut` pairs each row's
 * highlight area with its action, and `choose` later finds the action by comparing the picked
 * object with those areas.
 */
#include "runtime/input/ContextMenuView.h"

#include <algorithm>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace orvanta {
namespace {

constexpr double rowHeight = 26;
constexpr double padding = 10;
constexpr double textSize = 14;
constexpr double mostZoom = 4;
constexpr Colour paper{0xFBF8EE};
constexpr Colour ink{0x2F3542};
constexpr Colour highlight{0xBFE6F7};

/// Keeps what is at `fixed` on the output in place, as far as the stage still fills the output.
void zoom(Stage& stage, double factor, Vec2 fixed) {
    const double scale = std::clamp(stage.scale().x * factor, 1.0, mostZoom);
    // Needs the old scale and position, so it comes before the setters. With the stage at 0 and
    // scale 2, doubling about x = 100 gives 100 - 100 * 2 = -100: what lay at 50 on the stage is
    // still shown at 100.
    const Vec2 corner = fixed - (fixed - stage.position()) * (scale / stage.scale().x);
    // The far edge lies at position + size * scale, so a position below this would uncover the
    // output's far side, and one above 0 its near side. At scale 1 both bounds are 0, which puts
    // the stage back in place.
    const Vec2 least = stage.size() * (1 - scale);
    stage.setScale(scale);
    stage.setPosition({std::clamp(corner.x, least.x, 0.0), std::clamp(corner.y, least.y, 0.0)});
}

std::vector<ContextMenuItem> itemsOf(Stage& stage, Vec2 position) {
    const ContextMenu menu = stage.contextMenu().value_or(ContextMenu{});
    std::vector<ContextMenuItem> items;
    if (menu.zoom) {
        // The actions refer to the stage without owning it, so it must outlive them.
        items.push_back({"Zoom In", [&stage, position] { zoom(stage, 2, position); }});
        items.push_back({"Zoom Out", [&stage, position] { zoom(stage, 0.5, position); }});
    }
    items.insert(items.end(), menu.items.begin(), menu.items.end());
    return items;
}

}  // namespace

ContextMenuView::ContextMenuView(Stage& stage, FontLibrary& fonts, Vec2 position) {
    setName("contextMenu");
    layOut(itemsOf(stage, position), fonts);

    // The bounds exist only after `layOut`. A menu that would cross the right or bottom edge is
    // shifted back: with a stage width of 400 and a box ending at 121, opening at 350 places it at
    // 279.
    const Rect box = localBounds();
    const Vec2 corner{std::min(position.x, stage.size().x - box.right()),
                      std::min(position.y, stage.size().y - box.bottom())};
    // As a child of the stage the menu would be zoomed too, so its scale and position undo that.
    // With the stage at -100 and scale 2, a corner of 50 becomes 75, shown at 75 * 2 - 100 = 50.
    const double unzoom = 1 / stage.scale().x;
    setScale(unzoom);
    setPosition((corner - stage.position()) * unzoom);
}

void ContextMenuView::choose(const DisplayObject* target) const {
    for (const Row& row : rows_) {
        if (row.area == target && row.choose) row.choose();
    }
}

void ContextMenuView::layOut(const std::vector<ContextMenuItem>& items, FontLibrary& fonts) {
    auto& sheet = addNew<Shape>();
    auto& areas = addNew();
    auto& captions = addNew();
    // Otherwise a press on the text would find the caption, which `choose` does not know, instead
    // of the area beneath it.
    captions.setPointerEnabled(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& caption = captions.addNew<TextField>(
            fonts, TextFieldOptions{.autoSize = TextAlign::left,
                                    .format = {.size = textSize, .color = ink.rgb}});
        caption.setText(items[i].caption);
        caption.setPosition(
            {padding, static_cast<double>(i) * rowHeight + (rowHeight - caption.height()) / 2});
    }

    const Rect whole{0, 0, captions.width() + 2 * padding,
                     static_cast<double>(items.size()) * rowHeight};
    sheet.fillRect(whole.widened(1), ink);
    sheet.fillRect(whole, paper);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double top = static_cast<double>(i) * rowHeight;
        if (items[i].separatorAbove) sheet.fillRect({0, top, whole.width, 1}, {ink.rgb, 0.4});
        auto& area = areas.addNew<Shape>();
        // Starts one unit below the row's top, so the highlight leaves the separator line
        // uncovered.
        area.fillRect({0, top + 1, whole.width, rowHeight - 1}, highlight);
        area.setAlpha(0);
        area.listen(events::pointerOver, [&area] { area.setAlpha(1); });
        area.listen(events::pointerOut, [&area] { area.setAlpha(0); });
        rows_.push_back({&area, items[i].choose});
    }
}

}  // namespace orvanta
