#pragma once

namespace orvanta {

/// What the game asks of the app around it.
class MobileServices {
public:
    virtual ~MobileServices() = default;

    /// With 1, shows a full-screen advert if one is ready. Any other number shows nothing.
    virtual void showADFullAd(int show) = 0;
    /// Opens the app's page in the store.
    virtual void goCom() = 0;
    /// The more-games button.
    virtual void loadMyself() = 0;
};

}  // namespace orvanta
