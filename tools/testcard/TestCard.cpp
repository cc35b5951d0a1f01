/*
 * Lays out one still page that exercises the drawing features side by side: pictures in several
 * poses, strokes and fills, wrapped and editable text, and a context menu entry. The app
 * description hands makeCard to the runtime, and makeCard builds a container and lets each helper
 * add its part. Positions are fixed numbers meant for a stage of 720 by 560, so moving one part
 * may make it overlap another.
 */
#include "testcard/TestCard.h"

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace orvanta {
namespace {

constexpr Colour ink{0x2F3542};
constexpr Colour blue{0x4F6CF7};

/// Plain, turned, mirrored, flipped, translucent and squeezed.
Container& addPictureRow(Container& card, PictureLibrary& pictures, double y) {
    // The defaults leave a picture as it is, so each pose names only what it changes.
    struct Pose {
        double rotation = 0;
        Vec2 scale{1, 1};
        double alpha = 1;
    };
    // The houses share a container of their own, so the caller can flatten or blur the row as a
    // whole.
    auto& row = card.addNew();
    double x = 0;
    for (const Pose& pose : {Pose{}, Pose{30}, Pose{0, {-1, 1}}, Pose{90, {1, -1}},
                             Pose{.alpha = 0.4}, Pose{45, {1.4, 0.6}}}) {
        Clip& house = row.addChild(pictures.create("ObjHouse02"));
        // The step is added before use, so the six houses stand at 100, 200 and so on up to 600.
        house.setPosition({x += 100, y});
        house.setRotation(pose.rotation);
        house.setScale(pose.scale);
        house.setAlpha(pose.alpha);
    }
    return row;
}

void addLines(Container& card) {
    auto& shape = card.addNew<Shape>();
    // The coordinates below count from here: the zigzag that starts at 120 appears at 160 on the
    // card.
    shape.setPosition({40, 270});
    // Two sharp corners and one open end on each side, enough to show both the joints and the
    // caps.
    const auto zigzag = [](double x) {
        return std::vector<Vec2>{{x, 50}, {x + 25, 0}, {x + 50, 50}, {x + 90, 30}};
    };
    shape.stroke(zigzag(0), {12, blue, LineCaps::none, LineJoints::miter});
    // A white hairline on the same points marks the middle of the thick stroke, which should
    // spread evenly to both sides.
    shape.stroke(zigzag(0), {1, {0xFFFFFF}, LineCaps::none, LineJoints::miter});
    // At half opacity, any part painted twice would show as a darker patch.
    shape.stroke(zigzag(120), {12, {blue.rgb, 0.5}, LineCaps::round, LineJoints::round});
    shape.stroke(zigzag(240), {12, ink, LineCaps::square, LineJoints::bevel});
    shape.fill({{370, 55}, {395, 0}, {430, 45}}, {0xE2483D});
    shape.fillCircle({480, 25}, 28, {0x3FB45A, 0.6});
    // The same radius, moved 25 to the right, so the outline crosses the translucent disc.
    shape.strokeCircle({505, 25}, 28, {1, ink});
    shape.strokeRect({570, 0, 60, 50}, {3, ink});
}

void addTexts(Container& card, FontLibrary& fonts) {
    // The three fields start at 20, 255 and 490. Each is 210 wide, so the last ends at 700, inside
    // the stage.
    double x = 20;
    for (const TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
        auto& field = card.addNew<TextField>(
            fonts, TextFieldOptions{.size = {210, 0},
                                    .autoSize = align,
                                    .format = {.size = 13, .align = align, .letterSpacing = 1},
                                    .multiLine = true,
                                    .wordWrap = true});
        field.setHtmlText(
            "Words wrap at the edge of the field.<br/><b>Bold</b> &amp; "
            "<font color='#E2483D' size='18'>red</font>.");
        field.setPosition({x, 345});
        // Stretches the height alone, so the letters must come out taller without growing wider.
        field.setScale({1, 1.4});
        x += 235;
    }
    auto& typed =
        card.addNew<TextField>(fonts, TextFieldOptions{.size = {300, 26},
                                                       .format = {.font = "Courier", .size = 18},
                                                       .editable = true,
                                                       .maxChars = 40});
    typed.setText("Click here and type");
    typed.setPosition({210, 490});
}

std::shared_ptr<DisplayObject> makeCard(Runtime& runtime) {
    auto card = std::make_shared<Container>();
    card->addChild(runtime.pictures.create("Background")).setPosition({8, 14});
    addPictureRow(*card, runtime.pictures, 50);
    // The same row again, first flattened and then blurred, to compare with the plain one above.
    // The rectangle matches the stage, so it takes in every house.
    addPictureRow(*card, runtime.pictures, 130).flatten({0, 0, 720, 560});
    addPictureRow(*card, runtime.pictures, 210).setBlur(Vec2{8, 8});
    addLines(*card);
    addTexts(*card, runtime.fonts);
    // The menu belongs to the stage, not to the card. Choosing the entry does nothing.
    runtime.stage().setContextMenu({.items = {{"An item of our own", [] {}, true}}});
    return card;
}

}  // namespace

App testCardApp() {
    // makeCard is passed on without being called, since it needs a runtime to take pictures and
    // fonts from.
    return {.title = "Orvanta test card",
            .stageSize = {720, 560},
            .pack = "railway",
            .fonts = {{"GUIFont", 1.25}, {"Courier"}},
            .makeDocument = makeCard};
}

}  // namespace orvanta
