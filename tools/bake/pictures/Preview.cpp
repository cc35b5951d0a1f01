/*
 * Draws a picture directly from its SVG sources, without needing a baked pack. The pack folder is
 * found first, then the canvas is filled, shifted and zoomed, and the laid-out tree is painted
 * recursively. The cairo context carries the running state: its matrix gathers the placements of
 * the clips around a node, and its stack of groups must be pushed and popped in pairs. An instance
 * is laid out from its own drawing when the painter meets it.
 */
#include "bake/pictures/Preview.h"

#include <cmath>
#include <stdexcept>

#include "bake/pictures/Layout.h"
#include "bake/pictures/Rasteriser.h"

namespace orvanta::bake {
namespace {

namespace fs = std::filesystem;

// Limits nested instances, not nested clips: children keep their parent's depth, and only stepping
// into an asset adds one. It stops a drawing that contains itself.
constexpr int deepestInstance = 16;

/// The folder that holds a drawing and lies beside style.svg.
fs::path findPack(const fs::path& file) {
    // The canonical path is absolute, so the climb ends at the root. With `a/style.svg` and
    // `a/pack/sub/x.svg`, `sub` is passed over and `a/pack` is returned.
    for (fs::path folder = fs::canonical(file).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder.parent_path() / "style.svg")) return folder;
    }
    throw std::runtime_error("no folder above it holds a style.svg");
}

class Painter final {
public:
    Painter(fs::path pack, cairo_t* canvas, int frame)
        : pack_(std::move(pack)), canvas_(canvas), frame_(frame) {}

    void paint(const Node& node, int depth = 0) const {
        if (!node.visible) return;
        // The group lets alpha act on the node as a whole, so overlapping children do not show
        // through each other. Popping it also restores the matrix from before the placement.
        cairo_push_group(canvas_);
        const Matrix placement = toMatrix(node.placement);
        cairo_transform(canvas_, &placement);
        if (node.piece) paintPiece(*node.piece);
        if (!node.asset.empty()) paintInstance(node.asset, depth + 1);
        // At frame 5 a clip of three frames shows frame 1.
        const int frame = frame_ <= node.frameCount ? frame_ : 1;
        for (const Node& child : node.children) {
            // A child without a range gets one that is just the current frame, so it is painted on
            // all of them.
            const FrameRange frames = child.frames.value_or(FrameRange{frame, frame});
            if (frames.first <= frame && frame <= frames.last) paint(child, depth);
        }
        cairo_pop_group_to_source(canvas_);
        cairo_paint_with_alpha(canvas_, node.alpha);
    }

private:
    void paintPiece(const Piece& piece) const {
        Matrix toPixels;
        cairo_get_matrix(canvas_, &toPixels);
        // The density includes the zoom and the scales of all clips around. Scaling back by its
        // inverse below lets the raster's pixels, and its place, count in canvas pixels instead of
        // being enlarged again.
        const double density = magnification(toPixels);
        const std::optional<Raster> raster = rasterise(piece.svg, density);
        if (!raster) return;
        cairo_scale(canvas_, 1 / density, 1 / density);
        cairo_set_source_surface(canvas_, raster->bitmap.surface(), raster->place.x,
                                 raster->place.y);
        cairo_paint(canvas_);
    }

    void paintInstance(const std::string& asset, int depth) const {
        if (depth > deepestInstance) throw std::runtime_error(asset + " holds itself");
        for (const fs::path& file : fs::recursive_directory_iterator(pack_)) {
            if (file.filename() != asset + ".svg") continue;
            paint(layOut(Drawing(file, pack_.parent_path() / "style.svg")), depth);
            return;
        }
        throw std::runtime_error("the pack has no picture " + asset);
    }

    fs::path pack_;
    cairo_t* canvas_;
    int frame_;
};

}  // namespace

Bitmap preview(const fs::path& file, double zoom, int frame) {
    try {
        const fs::path pack = findPack(file);
        const Drawing drawing(file, pack.parent_path() / "style.svg");
        const Box view = drawing.viewBox();
        Bitmap bitmap(static_cast<int>(std::ceil(view.width * zoom)),
                      static_cast<int>(std::ceil(view.height * zoom)));
        cairo_t* canvas = bitmap.canvas();
        cairo_set_source_rgb(canvas, 0.984, 0.973, 0.933);  // paper
        cairo_paint(canvas);
        // The shift is rounded to whole pixels, so the drawing's origin falls on a pixel corner,
        // as it does in a raster.
        cairo_translate(canvas, std::round(-view.x * zoom), std::round(-view.y * zoom));
        cairo_scale(canvas, zoom, zoom);
        Painter(pack, canvas, frame).paint(layOut(drawing));
        return bitmap;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace orvanta::bake
