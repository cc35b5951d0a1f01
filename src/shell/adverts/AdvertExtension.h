#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvanta {

enum class AdvertEvent : std::uint8_t {
    interstitialFailed,
    bannerFailed,
    interstitialDismissed,
    interstitialLoaded,
};

/// A source of adverts: a banner, and a full-screen advert that is loaded ahead of its showing.
class AdvertExtension {
public:
    virtual ~AdvertExtension() = default;

    virtual void setUnitIds(std::string banner, std::string interstitial) = 0;
    /// Events arrive between frames and never from inside one of these operations, so a listener
    /// may answer a failure with a new request at once.
    virtual void setListener(std::function<void(AdvertEvent)> listener) = 0;

    /// The standard banner, at the bottom centre.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    virtual void loadInterstitial() = 0;
    [[nodiscard]] virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace orvanta
