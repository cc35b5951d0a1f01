/*
 * Renders SVG fragments through librsvg and finds where their ink lies. A piece is first measured,
 * then drawn with a margin that grows until no ink touches the edge, and finally cropped.
 * Measuring and drawing both wrap the fragment in a document of its own, and the library's errors
 * leave as exceptions that carry one line of text.
 */
#include "bake/pictures/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace orvanta::bake {
namespace {

/// The room, in units, that filters are given at first to spread beyond the shapes.
constexpr double firstMargin = 10;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, so the message is copied first. Without a line break, find
// gives npos and substr keeps the whole text.
[[noreturn]] void fail(GError* error) {
    const std::string message = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

/// A document whose viewport shows `area` of the piece.
Handle openDocument(const std::string& svg, const PixelRect& area, double density) {
    std::ostringstream document;
    // The default of six digits would cut a density of 1.33333333 to 1.33333.
    document.precision(12);
    // SVG applies the scale first and the translation after it, so the area's corner is subtracted
    // in whole pixels, whatever the density.
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" )"
             << R"(xmlns:xlink="http://www.w3.org/1999/xlink"><g transform="translate()" << -area.x
             << ' ' << -area.y << ") scale(" << density << ")\">" << svg << "</g></svg>";
    const std::string text = document.str();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                            text.size(), &error),
                  g_object_unref);
    if (!handle) fail(error);
    return handle;
}

Bitmap draw(const std::string& svg, const PixelRect& area, double density) {
    Bitmap bitmap(area.width, area.height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(area.width),
                                 static_cast<double>(area.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(openDocument(svg, area, density).get(), bitmap.canvas(),
                                     &viewport, &error)) {
        fail(error);
    }
    return bitmap;
}

// Rounds outwards to the whole pixels that cover the box. At density 2, x = 1.3 and width 2.4 span
// 2.6 to 7.4, which gives left 2, right 8 and a width of 6.
PixelRect pixelsAround(const Box& box, double density) {
    const auto left = static_cast<int>(std::floor(box.x * density));
    const auto top = static_cast<int>(std::floor(box.y * density));
    return {left, top, static_cast<int>(std::ceil((box.x + box.width) * density)) - left,
            static_cast<int>(std::ceil((box.y + box.height) * density)) - top};
}

}  // namespace

Box measure(const std::string& svg) {
    // Filters run even while measuring, but over one pixel they cost nothing.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    GError* error = nullptr;
    // The null id asks for the whole document, and a density of 1 keeps the result in the piece's
    // own units.
    if (!rsvg_handle_get_geometry_for_layer(openDocument(svg, {}, 1).get(), nullptr, &viewport,
                                            &ink, &outline, &error)) {
        fail(error);
    }
    return {ink.x, ink.y, ink.width, ink.height};
}

std::optional<Raster> rasterise(const std::string& svg, double density) {
    const PixelRect shapes = pixelsAround(measure(svg), density);
    // At density 2 the margin is 20 pixels, then 60, then 180. It triples because a filter's reach
    // is not known beforehand.
    for (auto margin = static_cast<int>(std::ceil(firstMargin * density));; margin *= 3) {
        const PixelRect area = shapes.grown(margin);
        const Bitmap bitmap = draw(svg, area, density);
        const PixelRect ink = bitmap.inkBounds();
        if (ink.isEmpty()) return std::nullopt;
        // Ink in an outermost row or column may continue beyond the area, so at least one blank
        // pixel is required on each side.
        const bool fits = ink.x > 0 && ink.y > 0 && ink.x + ink.width < area.width &&
                          ink.y + ink.height < area.height;
        if (fits) {
            // The ink is counted from the area's corner; adding that corner makes the place
            // relative to the piece's origin.
            return Raster{bitmap.cropped(ink),
                          {area.x + ink.x, area.y + ink.y, ink.width, ink.height}};
        }
    }
}

}  // namespace orvanta::bake
