#pragma once

#include <memory>
#include <string>

#include "runtime/Runtime.h"
#include "shell/adverts/AdvertExtension.h"

namespace orvanta {

/// Placeholder adverts that lie over the whole app and contact nobody. An advert whose unit id is
/// empty shows and reports nothing.
class LocalAdverts final : public AdvertExtension {
public:
    explicit LocalAdverts(Runtime& runtime) : runtime_(runtime) {}

    void setUnitIds(std::string banner, std::string interstitial) override;
    void setListener(std::function<void(AdvertEvent)> listener) override;

    void showBanner() override;
    void hideBanner() override;

    void loadInterstitial() override;
    [[nodiscard]] bool isInterstitialLoaded() const override { return loaded_; }
    void showInterstitial() override;

private:
    std::shared_ptr<Clip> putOnStage(std::string_view asset, const std::string& unitId);
    void dismissInterstitial();
    void report(AdvertEvent event) const;

    Runtime& runtime_;
    std::string bannerId_;
    std::string interstitialId_;
    std::function<void(AdvertEvent)> listener_;
    std::shared_ptr<Clip> banner_;
    std::shared_ptr<Clip> card_;
    Subscription loading_;
    Subscription dismissing_;
    bool loaded_ = false;
};

}  // namespace orvanta
