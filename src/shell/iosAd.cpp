/*
 * Connects the game to the device, the advert source and the store page, and logs much of what it
 * is asked to do. The constructor sets up the handlers and adverts through createAd and then
 * measures the screen. From there advert events keep up the supply: a failure or a dismissal leads
 * to the next request, and showInterstitial uses what has been loaded. The methods at the end only
 * write a log line.
 */
#include "shell/iosAd.h"

#include <sstream>
#include <utility>

namespace orvanta {

namespace {

constexpr double reminderDay = 55;

}  // namespace

// Puts a space before each value: the operation showBanner with the value 0 gives "iosAd:
// showBanner 0". A value's type must have an output operator for streams.
template <class... Values>
void iosAd::log(std::string_view operation, const Values&... values) const {
    std::ostringstream line;
    line << "iosAd: " << operation;
    ((line << ' ' << values), ...);
    runtime_.platform.log.write(line.str());
}

iosAd::iosAd(Runtime& runtime, Settings settings, std::unique_ptr<AdvertExtension> adverts)
    : runtime_(runtime), settings_(std::move(settings)), adverts_(std::move(adverts)) {
    log("start");
    createAd();
    gameScale();
}

void iosAd::createAd() {
    // Starts the list afresh, so that a repeated call does not add a second set of handlers to the
    // first.
    deviceHandlers_.clear();
    if (runtime_.platform.device.architecture() == "ARM") {
        Stage& stage = runtime_.stage();
        deviceHandlers_.push_back(stage.subscribe(events::activate, [this] { handleActivate(); }));
        deviceHandlers_.push_back(
            stage.subscribe(events::deactivate, [this] { handleDeactivate(); }));
        deviceHandlers_.push_back(
            stage.subscribe(events::keyDown, [this](const KeyEvent& key) { handleKeys(key); }));
    }
    adverts_->setUnitIds(settings_.bannerUnitId, settings_.interstitialUnitId);
    adverts_->showBanner();
    adverts_->loadInterstitial();
    // May come after the requests above, because an advert source delivers its events between
    // frames and not from inside an operation.
    adverts_->setListener([this](AdvertEvent event) { handleAdvertEvent(event); });
}

void iosAd::handleAdvertEvent(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::interstitialFailed:
            // Asks again at once, with no limit on the number of tries.
            adverts_->loadInterstitial();
            log("full-screen advert failed");
            break;
        case AdvertEvent::bannerFailed: adverts_->showBanner(); break;
        case AdvertEvent::interstitialDismissed:
            adverts_->loadInterstitial();
            log("full-screen advert dismissed");
            break;
        case AdvertEvent::interstitialLoaded: log("full-screen advert loaded"); break;
    }
}

void iosAd::handleActivate() {
    runtime_.platform.device.keepAwake(true);
    // Brings back the sound that handleDeactivate took away.
    runtime_.mixer.setGlobalVolume(1);
}

void iosAd::handleDeactivate() {
    runtime_.mixer.setGlobalVolume(0);
}

void iosAd::handleKeys(const KeyEvent& event) {
    if (event.keyCode == keys::back) runtime_.platform.device.exit();
}

void iosAd::gameScale() {
    const Vec2 screen = runtime_.stage().outputSize();
    const Vec2 stage = runtime_.stage().size();
    const double widthFactor = screen.x / stage.x;
    const double heightFactor = screen.y / stage.y;
    // On a stage of 480 by 400, a screen of 960 by 640 gives the factors 2 and 1.6, so scaleXX_
    // becomes 0.8 and scaleYY_ 1.25. Equal factors give 1 for both.
    const bool even = widthFactor == heightFactor;
    scaleXX_ = even ? 1 : heightFactor / widthFactor;
    scaleYY_ = even ? 1 : widthFactor / heightFactor;
    log("gameScale", screen.x, screen.y, stage.x, stage.y, scaleYY_);
}

void iosAd::showADFullAd(int show) {
    // Any number but 1 shows nothing and is just logged.
    if (show == 1) showInterstitial();
    log("showADFullAd", show);
}

void iosAd::goCom() {
    rate(settings_.storePage);
    log("goCom");
}

void iosAd::loadMyself() {
    log("loadMyself");
}

void iosAd::showInterstitial() {
    if (adverts_->isInterstitialLoaded()) adverts_->showInterstitial();
}

void iosAd::showBanner(int show) {
    log("showBanner", show);
    if (show == 0) {
        adverts_->hideBanner();
        return;
    }
    adverts_->showBanner();
    adverts_->loadInterstitial();
}

void iosAd::rate(const std::string& address) {
    try {
        // A LinkError ends in the log, so goCom carries on as usual after a link that would not
        // open.
        runtime_.links.open({.url = address});
    } catch (const LinkError& error) {
        log("rate", error.what());
    }
}

// Compares the whole tag, so zh-TW gives "en" as well.
std::string_view iosAd::getLanguageModel() const {
    return runtime_.platform.device.language() == "zh-CN" ? "cn" : "en";
}

void iosAd::rateSaveSo() {
    LocalStore store(runtime_.platform.storage, runtime_.platform.log, "rateday");
    // A missing day and a stored 0 are treated alike: both lead to a write.
    if (const double stored = store.number("day").value_or(0); stored != 0) {
        day_ = stored;
    } else {
        store.set("day", day_);
        // A failed save is only logged; isDay_ is worked out all the same.
        if (!store.save()) log("the rate reminder was not saved");
    }
    setDay(store);
    log("rateSaveSo", day_, isDay_);
}

void iosAd::setDay(const LocalStore& store) {
    day_ = reminderDay;
    // The store answers with an optional, and an empty one differs from every number, so a store
    // without a day gives true. So does a stored 0, as 0 is not 55.
    isDay_ = store.number("day") != day_;
}

void iosAd::showMyFullAd(bool landscape) {
    log("showMyFullAd", landscape);
}

void iosAd::sentGameScore(int score) {
    log("sentGameScore", score);
}

void iosAd::showBord() {
    log("showBord");
}

void iosAd::showScrollBoard() {
    log("showScrollBoard");
}

void iosAd::updataBannerXY(double x, double y) {
    log("updataBannerXY", x, y);
}

void iosAd::Analytics_Use(std::string_view itemId, int count, double price) {
    log("Analytics_Use", itemId, count, price);
}

void iosAd::shareWeiXinOrFaceBook(std::string_view text) {
    log("shareWeiXinOrFaceBook", text);
}

void iosAd::showLoading(int kind, int timeOut, std::optional<std::string_view> message) {
    // An optional has no output operator, so a missing message is logged as empty text.
    log("showLoading", kind, timeOut, message.value_or(""));
}

void iosAd::iosLevelAnalytics(int kind, std::string_view levelId) {
    log("iosLevelAnalytics", kind, levelId);
}

void iosAd::closeLoading() {
    log("closeLoading");
}

}  // namespace orvanta
