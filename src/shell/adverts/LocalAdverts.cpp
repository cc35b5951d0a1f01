/*
 * Plays both kinds of advert with pictures on the stage that show their unit id. A full-screen
 * advert goes from a request to loaded_, then to card_ when it is shown, and its close button ends
 * it. Reports reach the listener through timers, so it does not run inside the call that caused
 * them.
 */
#include "shell/adverts/LocalAdverts.h"

#include <utility>

#include "runtime/text/TextField.h"

namespace orvanta {

namespace {

constexpr double captionWidth = 300;

TextFieldOptions captionOptions() {
    return {.size = {captionWidth, 0},
            .autoSize = TextAlign::center,
            .format = {.size = 11, .color = 0x555555, .align = TextAlign::center}};
}

}  // namespace

void LocalAdverts::setUnitIds(std::string banner, std::string interstitial) {
    bannerId_ = std::move(banner);
    interstitialId_ = std::move(interstitial);
}

void LocalAdverts::setListener(std::function<void(AdvertEvent)> listener) {
    listener_ = std::move(listener);
}

void LocalAdverts::showBanner() {
    if (!bannerId_.empty() && !banner_) banner_ = putOnStage("AdvertBanner", bannerId_);
}

void LocalAdverts::hideBanner() {
    // Empties banner_ as well, so that a later showBanner puts up a new one.
    if (const auto banner = std::exchange(banner_, nullptr)) banner->removeFromParent();
}

void LocalAdverts::loadInterstitial() {
    // A request changes nothing while another is pending or a loaded advert is waiting, so
    // repeated calls lead to a single report.
    if (interstitialId_.empty() || loaded_ || loading_.active()) return;
    loading_ = runtime_.timers.after(0, [this] {
        loaded_ = true;
        report(AdvertEvent::interstitialLoaded);
    });
}

void LocalAdverts::showInterstitial() {
    if (!loaded_ || card_) return;
    // Cleared at the showing, so the next advert can be loaded while this card is still up.
    loaded_ = false;
    card_ = putOnStage("AdvertCard", interstitialId_);
    Clip& closeButton = card_->child("closeButton");
    closeButton.setHandCursor(true);
    closeButton.listen(events::pointerDown, [this] { dismissInterstitial(); });
}

std::shared_ptr<Clip> LocalAdverts::putOnStage(std::string_view asset, const std::string& unitId) {
    auto advert = runtime_.pictures.create(asset);
    advert->child("unitText").addNew<TextField>(runtime_.fonts, captionOptions()).setText(unitId);
    runtime_.stage().addChild(advert);
    return advert;
}

void LocalAdverts::dismissInterstitial() {
    std::exchange(card_, nullptr)->removeFromParent();
    // Waits for the timer so that the click is dealt with before the listener asks for the next
    // advert.
    dismissing_ = runtime_.timers.after(0, [this] { report(AdvertEvent::interstitialDismissed); });
}

void LocalAdverts::report(AdvertEvent event) const {
    if (listener_) listener_(event);
}

}  // namespace orvanta
