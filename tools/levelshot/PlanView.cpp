/*
 * Draws a layout as a labelled plan, with its grid, track, scenery, interface, markers and the
 * trains they put down. The constructor of Plan builds the network first and then adds the layers
 * from the bottom up, with the markers last. drawPlan fits the finished plan to the stage.
 */
#include "levelshot/PlanView.h"

#include <cmath>

#include "gamecore/GameArea.h"
#include "gamecore/map/MapLayers.h"
#include "gamecore/map/Notes.h"
#include "gamecore/traffic/Entry.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "trackmodel/Common.h"

namespace orvanta {
namespace {

constexpr Rect sheet{-112, -84, 900, 700};
constexpr int gridStep = 42;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xD01010;
constexpr std::uint32_t green = 0x008020;
constexpr std::uint32_t blue = 0x1040D0;
constexpr std::uint32_t brown = 0x905010;

std::string whole(double number) {
    return std::to_string(std::lround(number));
}

class Plan final : public Container {
public:
    Plan(Runtime& runtime, const LevelLayout& layout, std::optional<int> levelId)
        : runtime_(runtime) {
        com_.network.buildTrack(layout.blocks, com_.blockData);
        addNew<Shape>().fillRect(sheet, {0xDDDDDD});
        addNew<Shape>().fillRect(mapOpening, {0xFFFFFF});
        drawGrid();
        drawBlocks(layout);
        drawInterface(levelId);
        // applyMarkers runs once, before the first pass of the loop, so drawTrain walks a network
        // that already has every marker's effect.
        for (const MarkedPoint& marked : applyMarkers(com_.network, layout.markers, {})) {
            drawMarker(layout.markers[marked.marker], marked);
        }
    }

private:
    void label(const std::string& text, Vec2 position, std::uint32_t colour) {
        auto& field = addNew<TextField>(
            runtime_.fonts,
            TextFieldOptions{
                .autoSize = TextAlign::left,
                .format = {.font = "Courier", .size = 10, .color = colour, .bold = true}});
        field.setText(text);
        // The text is set first, as the width depends on it. A label that would pass the right
        // edge is moved left until it ends there.
        field.setPosition({std::min(position.x, sheet.right() - field.width()), position.y});
    }

    void drawGrid() {
        constexpr LineStyle faint{0.5, {blue, 0.25}};
        // The first line is at -84, as one at -126 would lie left of the sheet, which begins at
        // -112.
        for (int x = -2 * gridStep; x < sheet.right(); x += gridStep) {
            addNew<Shape>().stroke({{1.0 * x, sheet.y}, {1.0 * x, sheet.bottom()}}, faint);
            label(whole(x), {1.0 * x, sheet.y}, black);
        }
        // Starts at -42, as -84 is the sheet's own top edge.
        for (int y = -gridStep; y < sheet.bottom(); y += gridStep) {
            addNew<Shape>().stroke({{sheet.x, 1.0 * y}, {sheet.right(), 1.0 * y}}, faint);
            label(whole(y), {sheet.x, y - 8.0}, black);
        }
    }

    void drawBlocks(const LevelLayout& layout) {
        // Both layers are made before the loop, so that scenery lies over track whatever the order
        // of the blocks.
        auto& track = addNew();
        auto& scenery = addNew();
        scenery.setAlpha(0.55);
        for (const LevelBlock& block : layout.blocks) {
            const Proto proto = com_.getProtoByName(block.type, block.name);
            if (const auto* rails = std::get_if<const BlockProto*>(&proto)) {
                placeBlock(track, runtime_.pictures, (*rails)->clip, block);
            } else if (const auto* object = std::get_if<const ObjProto*>(&proto)) {
                placeBlock(scenery, runtime_.pictures, (*object)->clip, block);
                // The label goes on the plan itself and not into scenery, so it is not dimmed.
                if ((*object)->marker) label("herd", {block.x, block.y}, brown);
            }
        }
    }

    void drawInterface(std::optional<int> levelId) {
        auto& layer = addNew();
        layer.setAlpha(0.4);
        if (levelId) Notes(layer, runtime_.pictures, runtime_.fonts).showTutorial(*levelId);
        placePicture(layer, runtime_.pictures, "GUI", Common::backgroundOffset);
    }

    void drawMarker(const LevelMarker& marker, const MarkedPoint& marked) {
        const Vec2 at = marker.position();
        std::uint32_t colour = marker.isSwitch ? blue : black;
        // A speed setting overrides the colour, with red for zero and green for the others.
        if (marker.spd) colour = marker.spd == SpeedSetting::zero ? red : green;

        // Trains come before the sign, so that the sign and its label stay on top. A spawnMaxLen
        // of 0 still shows one vehicle.
        if (marker.spawn) drawTrain(marked.point, std::max(marker.spawnMaxLen, 1));
        if (marker.start) drawTrain(marked.point, marker.startLen);
        auto& sign = addNew<Shape>();
        sign.fillCircle(at, 3, {colour});
        if (marker.takesClicks())
            sign.strokeRect(Rect{at.x, at.y}.widened(squareReach), {1, {colour}});
        label("#" + std::to_string(marked.marker) + " " + whole(at.x) + "," + whole(at.y),
              at + Vec2{4, 4}, colour);
    }

    /// Where a train of that many vehicles is put down.
    void drawTrain(int entry, int cars) {
        const TrackNetwork& network = com_.network;
        std::vector<Vec2> way;
        const FollowTrackResult walk =
            network.followTrack(entry, network.trackPoints[entry].entryNeighbour(), 0,
                                getTrainLong(cars) + trainStartOffset, &way);
        auto& train = addNew<Shape>();
        // Twice carReach in width, so that the band reaches that far to either side of the way.
        train.stroke(way, {2 * carReach, {red, 0.35}});
        if (walk.dPoint) train.fillCircle(*walk.dPoint, carReach, {red});
    }

    Runtime& runtime_;
    // The plan's own network and prototypes; the constructor fills the network before anything
    // walks it.
    Common com_;
};

}  // namespace

std::shared_ptr<Container> drawPlan(Runtime& runtime, const LevelLayout& layout,
                                    std::optional<int> levelId) {
    auto plan = std::make_shared<Plan>(runtime, layout, levelId);
    // The width alone sets the scale, and the height follows.
    const double scale = runtime.stage().size().x / sheet.width;
    plan->setScale(scale);
    // Brings the sheet's corner at (-112, -84) to the origin; at a scale of 2 the plan moves by
    // (224, 168).
    plan->setPosition(-sheet.origin() * scale);
    return plan;
}

}  // namespace orvanta
