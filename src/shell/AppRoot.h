#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "gamecore/Distribution.h"
#include "gamecore/MobileServices.h"
#include "runtime/Runtime.h"
#include "shell/settings/Settings.h"

namespace orvanta {

class iosAd;
class Orvanta;

/// The document object. On its first frame it starts the game, and then the mobile services.
class AppRoot final : public Clip, private MobileServices {
public:
    /// A hosting loader's operation `frame`: the fraction that has arrived, and whether that is
    /// all.
    using LoaderFrame = std::function<void(double fraction, bool done)>;

    AppRoot(Runtime& runtime, Settings settings);

    /// Both exist from the first tick on.
    [[nodiscard]] Orvanta& game() const { return *game_; }
    [[nodiscard]] iosAd& services() const { return *services_; }

    /// Reports the loading progress to a hosting loader on every tick, until `startGame`.
    void setLoader(LoaderFrame loader);
    /// A hosting loader's call to start. A game that has begun already just goes on.
    void startGame(std::weak_ptr<DisplayObject> root, std::optional<DistributionInfo> info);
    static void init(std::string_view /*adid*/, const Rect& /*rect*/) {}

    /// The row of the share texts: 0 for Chinese, 1 for English.
    [[nodiscard]] int getLanguageModel() const;
    /// One of three share texts.
    [[nodiscard]] std::string_view getMsg();

    /// What the hosting loader handed to `startGame`.
    std::weak_ptr<DisplayObject> loaderRoot;
    std::optional<DistributionInfo> distributionInfo;

private:
    void startUp();
    void onEnterFrame();

    // The game begins before the services exist, so it reaches them through here.
    void showADFullAd(int show) override;
    void goCom() override;
    void loadMyself() override;

    Runtime& runtime_;
    Settings settings_;
    Orvanta* game_ = nullptr;
    iosAd* services_ = nullptr;
    LoaderFrame loader_;
    Subscription loaderTicks_;
};

}  // namespace orvanta
