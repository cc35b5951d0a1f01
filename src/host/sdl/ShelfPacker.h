#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

namespace orvanta {

/// Hands out room on a square page, in rows of like height. Room is never given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    /// None when the page is too full.
    std::optional<SDL_Rect> place(int width, int height) {
        // Rounded up, so that pictures of nearly one height share a shelf.
        const int shelfHeight = (height + heightStep - 1) / heightStep * heightStep;
        for (Shelf& shelf : shelves_) {
            if (shelf.height != shelfHeight || shelf.used + width > side_) continue;
            shelf.used += width;
            return SDL_Rect{shelf.used - width, shelf.top, width, height};
        }
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + shelfHeight > side_ || width > side_) return std::nullopt;
        shelves_.push_back({top, shelfHeight, width});
        return SDL_Rect{0, top, width, height};
    }

private:
    static constexpr int heightStep = 16;

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace orvanta
