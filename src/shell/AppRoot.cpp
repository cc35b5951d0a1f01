/*
 * Brings the game and its mobile services to life and sits between them. Two frames lead to
 * startUp, which makes both as children; a hosting loader can follow the loading through setLoader
 * and then jump ahead with startGame. Service calls from the game come in here and are passed on
 * to services_.
 */
#include "shell/AppRoot.h"

#include <array>
#include <cmath>
#include <utility>

#include "gamecore/Orvanta.h"
#include "shell/adverts/LocalAdverts.h"
#include "shell/iosAd.h"

namespace orvanta {

namespace {

constexpr int gameFrame = 3;

// The row is the answer of getLanguageModel, and getMsg rolls a column from 0 to 2, so both depend
// on this shape.
constexpr std::array<std::array<std::string_view, 3>, 2> shareTexts{{
    {"想驾驶火车吗？快来哦!", "火车要出发了，它们需要你!", "来展示你驾驶火车的牛B技术吧"},
    {"do you want to drive a train?come on!", "The train is leaving,go Catch it!",
     "come show your awesome driving train skills!"},
}};

}  // namespace

AppRoot::AppRoot(Runtime& runtime, Settings settings)
    : Clip(gameFrame), runtime_(runtime), settings_(std::move(settings)) {
    setFrameScript(1, [this] { startUp(); });
    setFrameScript(gameFrame, [this] { startUp(); });
}

void AppRoot::startUp() {
    stop();
    // Frame 1 and gameFrame both lead here, so a startGame after the start must not make a second
    // game.
    if (game_ != nullptr) return;
    MobileServices& services = *this;
    game_ = &addNew<Orvanta>(
        runtime_, services, AddGameAddresses{settings_.gameFileAddress, settings_.downloadAddress});
    game_->begin();
    services_ = &addNew<iosAd>(runtime_, settings_, std::make_unique<LocalAdverts>(runtime_));
}

void AppRoot::setLoader(LoaderFrame loader) {
    loader_ = std::move(loader);
    loaderTicks_ = runtime_.stage().subscribe(events::tick, [this] { onEnterFrame(); });
}

void AppRoot::startGame(std::weak_ptr<DisplayObject> root, std::optional<DistributionInfo> info) {
    loaderRoot = std::move(root);
    distributionInfo = std::move(info);
    loaderTicks_.cancel();
    gotoAndStop(gameFrame);
}

void AppRoot::onEnterFrame() {
    const LoadProgress progress = runtime_.platform.assets.progress();
    // A total of 0 would make the fraction below a division by zero, so nothing is reported until
    // there is a size.
    if (progress.bytesTotal == 0) return;
    loader_(static_cast<double>(progress.bytesLoaded) / static_cast<double>(progress.bytesTotal),
            progress.bytesLoaded == progress.bytesTotal);
}

int AppRoot::getLanguageModel() const {
    // Only the exact tag counts: zh-TW gets row 1.
    return runtime_.platform.device.language() == "zh-CN" ? 0 : 1;
}

std::string_view AppRoot::getMsg() {
    // Rounding makes the middle text twice as likely as each of the others.
    return shareTexts.at(getLanguageModel()).at(std::lround(runtime_.random.next() * 2));
}

void AppRoot::showADFullAd(int show) {
    services_->showADFullAd(show);
}

void AppRoot::goCom() {
    services_->goCom();
}

void AppRoot::loadMyself() {
    services_->loadMyself();
}

}  // namespace orvanta
