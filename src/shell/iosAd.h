#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/MobileServices.h"
#include "runtime/Runtime.h"
#include "runtime/store/LocalStore.h"
#include "shell/adverts/AdvertExtension.h"
#include "shell/settings/Settings.h"

namespace orvanta {

/// The app's window on the phone: adverts, the store page and, on ARM devices, the back key, the
/// keep-awake mode and muting in the background. It draws nothing.
class iosAd final : public Container, public MobileServices {
public:
    iosAd(Runtime& runtime, Settings settings, std::unique_ptr<AdvertExtension> adverts);

    /// Sets up the device handlers and the adverts.
    void createAd();
    /// Works out how unevenly the stage is stretched over the screen.
    void gameScale();
    [[nodiscard]] double scaleXX() const { return scaleXX_; }
    [[nodiscard]] double scaleYY() const { return scaleYY_; }

    void showADFullAd(int show) override;
    void goCom() override;
    void loadMyself() override;

    /// Shows the full-screen advert if one is loaded.
    void showInterstitial();
    /// 0 hides the banner. Any other number shows it and starts loading a full-screen advert.
    void showBanner(int show = 1);
    /// Opens an address in the browser or the store app.
    void rate(const std::string& address);
    /// "cn" or "en".
    [[nodiscard]] std::string_view getLanguageModel() const;
    [[nodiscard]] static bool getOpenRate() { return true; }
    /// Opens the store of the rate reminder and works out `isDay`.
    void rateSaveSo();
    [[nodiscard]] bool isDay() const { return isDay_; }

    // Services that no platform of ours offers. They only log.
    void showMyFullAd(bool landscape);
    void sentGameScore(int score = 0);
    void showBord();
    void showScrollBoard();
    void updataBannerXY(double x = 0, double y = -100);
    void Analytics_Use(std::string_view itemId, int count, double price);
    void shareWeiXinOrFaceBook(std::string_view text);
    void showLoading(int kind = 0, int timeOut = 10, std::optional<std::string_view> message = {});
    void iosLevelAnalytics(int kind = 0, std::string_view levelId = "");
    void closeLoading();

    // Their hooks, which have nothing to do.
    static void addMoreGame() {}
    static void removeMoreGame() {}
    static void initMoreGame() {}
    static void showScrollBoardHandle(const Event& /*event*/) {}
    static void onOrientationChangeing(const Event& /*event*/) {}
    static void onOrientationChange(const Event& /*event*/) {}

private:
    void handleActivate();
    void handleDeactivate();
    void handleKeys(const KeyEvent& event);
    void handleAdvertEvent(AdvertEvent event);
    void setDay(const LocalStore& store);

    template <class... Values>
    void log(std::string_view operation, const Values&... values) const;

    Runtime& runtime_;
    Settings settings_;
    std::unique_ptr<AdvertExtension> adverts_;
    std::vector<Subscription> deviceHandlers_;
    double scaleXX_ = 1;
    double scaleYY_ = 1;
    double day_ = 0;
    bool isDay_ = true;
};

}  // namespace orvanta
