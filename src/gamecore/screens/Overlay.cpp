#include "gamecore/screens/Overlay.h"

#include <algorithm>

#include "gamecore/GameArea.h"

namespace orvanta {

namespace {

constexpr double slideSpeed = 2500;

}  // namespace

Overlay::Overlay(const ScreenContext& context, std::string_view asset, std::string_view postit)
    : Screen(context, asset), postit_(child(postit)) {}

void Overlay::enterFromRight() {
    restingX_ = postit_.position().x;
    postit_.setX(gameWidth);
}

void Overlay::slide(double dt) {
    if (restingX_) postit_.setX(std::max(postit_.position().x - slideSpeed * dt, *restingX_));
}

void Overlay::offerSocialLinks() const {
    onPress(part("facebookIcon"), [this] { context().links.openFacebook(); });
    onPress(part("twitterIcon"), [this] { context().links.openTwitter(); });
}

void Overlay::offerWaysOn(bool lastLevel) const {
    const auto offer = [this](std::string_view name, bool shown, const Action& action) {
        part(name).setVisible(shown);
        onPress(part(name), action);
    };
    offer("nextLevelButton", !lastLevel, [this] { flow().nextLevel(); });
    offer("selectLevelButton", !lastLevel, [this] { flow().showSelectLevelScreen(); });
    offer("continueButton", lastLevel, [this] { flow().showCongratScreen(); });
}

}  // namespace orvanta
