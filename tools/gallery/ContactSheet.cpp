/*
 * Draws every picture of an app's pack into a grid and returns it as one bitmap. A first headless
 * host is started just to learn the picture names, because their count sets the stage height and
 * the second host is built with that size. The cells are then filled row by row, each holding a
 * scaled picture with its name beneath it.
 */
#include "gallery/ContactSheet.h"

#include <algorithm>

#include "host/headless/HeadlessHost.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace orvanta {
namespace {

constexpr int columns = 14;
constexpr Vec2 cellSize{200, 180};
constexpr Rect pictureArea{8, 8, 184, 148};
constexpr double largestZoom = 3;
constexpr Colour paper{0xF6F2E4};

void addCell(Runtime& runtime, const std::string& name, Vec2 corner) {
    auto& cell = runtime.stage().addNew();
    cell.setPosition(corner);

    Clip& picture = cell.addChild(runtime.pictures.create(name));
    const Rect box = picture.localBounds();
    // The smallest ratio keeps the whole picture inside: a 368 by 148 box gets min(0.5, 1, 3) =
    // 0.5, and a 10 by 10 one stops at 3.
    const double zoom =
        std::min({pictureArea.width / box.width, pictureArea.height / box.height, largestZoom});
    picture.setScale(zoom);
    // The box need not be centred on the picture's origin, so its scaled centre is taken off.
    picture.setPosition(pictureArea.centre() - box.centre() * zoom);

    auto& caption = cell.addNew<TextField>(
        runtime.fonts, TextFieldOptions{.size = {cellSize.x, cellSize.y - pictureArea.bottom()},
                                        .format = {.size = 11, .align = TextAlign::center}});
    caption.setText(name);
    caption.setY(pictureArea.bottom());
}

}  // namespace

Bitmap contactSheet(const App& app) {
    App sheet = app;
    sheet.makeDocument = {};
    const std::vector<std::string> names = HeadlessHost(sheet).runtime().pictures.names();
    const int count = static_cast<int>(names.size());
    // Rounds up: 15 pictures take (15 + 13) / 14 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    sheet.stageSize = {cellSize.x * columns, cellSize.y * rows};

    HeadlessHost host(sheet);
    host.stage().addNew<Shape>().fillRect(Rect::between({}, sheet.stageSize), paper);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        addCell(host.runtime(), names[i], {cellSize.x * (i % columns), cellSize.y * row});
    }
    return host.shot();
}

}  // namespace orvanta
