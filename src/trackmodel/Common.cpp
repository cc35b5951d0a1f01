/*
 * Looks up prototypes by name across the track and scenery tables, and draws the arrow that shows
 * where a switch leads. The arrow takes its route from the network, strokes it as a band and sets
 * a triangular head on its end.
 */
#include "trackmodel/Common.h"

#include <tuple>

#include "com/lib/GMath.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace orvanta {
namespace {

constexpr Colour switchColor{0x4F6CF7};
constexpr Colour centreLineColor{0xFFFFFF};
constexpr double switchLineWidth = Common::trackWidth;
constexpr double arrowLength = 50;
/// The head begins a little inside the band, so that no gap shows between them.
constexpr double headOverlap = 0.2;
constexpr double headLength = 0.8 * switchLineWidth;

constexpr LineStyle arrowLine(double width, Colour colour) {
    return {width, colour, LineCaps::none, LineJoints::miter, 3};
}

// The two points must differ, since they give the direction. With a track width of 7 the head is
// 5.6 long from its base, and its tip lies 5.4 beyond `end` because the base is set back by 0.2.
std::vector<Vec2> arrowHead(Vec2 before, Vec2 end) {
    const Vec2 forward = (end - before).scaledTo(1);
    const Vec2 base = end - forward * headOverlap;
    const Vec2 side = GMath::cross(forward).scaledTo(switchLineWidth / 2);
    return {base + side, base - side, base + forward * headLength};
}

}  // namespace

Proto Common::getProtoByName(BlockType type, std::string_view name) const {
    if (type == BlockType::object) {
        const ObjProto* object = objData.find(name);
        return object != nullptr ? object : &objData.missing();
    }
    if (const BlockProto* block = blockData.find(name)) return block;
    return {};
}

std::shared_ptr<Container> Common::drawSwitchArrow(int switchPoint, int branch) const {
    std::vector<Vec2> route;
    // Only the route is wanted here, not where the walk ended.
    std::ignore = network.followTrack(switchPoint, branch, 0, arrowLength, &route);

    auto arrow = std::make_shared<Container>();
    auto& band = arrow->addNew<Shape>();
    band.stroke(route, arrowLine(switchLineWidth, switchColor));
    // Drawn second, so that the thin centre line lies on top of the band.
    band.stroke(route, arrowLine(1, centreLineColor));
    // Needs a route of at least two points, the last two of which aim the head.
    arrow->addNew<Shape>().fill(arrowHead(route[route.size() - 2], route.back()), switchColor);
    return arrow;
}

}  // namespace orvanta
