#pragma once

#include <optional>

#include "gamecore/screens/Screen.h"

namespace orvanta {

/// A post-it that lies over the blurred map.
class Overlay : public Screen {
public:
    /// Moves a post-it that is on its way in, by that much real time.
    void slide(double dt);

protected:
    Overlay(const ScreenContext& context, std::string_view asset, std::string_view postit);

    [[nodiscard]] Clip& postit() const { return postit_; }
    /// A child of the post-it.
    [[nodiscard]] Clip& part(std::string_view name) const { return postit_.child(name); }

    /// Puts the post-it beyond the right edge, from where it slides to where it was drawn.
    void enterFromRight();
    void offerSocialLinks() const;
    /// After a clear: on to the next level or the selection, or to the end after the last level.
    void offerWaysOn(bool lastLevel) const;

private:
    Clip& postit_;
    std::optional<double> restingX_;
};

}  // namespace orvanta
