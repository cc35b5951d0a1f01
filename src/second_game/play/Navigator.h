#pragma once

namespace orvanta::battle {

/// Where the windows of the play screen can send the player.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void enterLevel(int level) = 0;
    virtual void showMap() = 0;
    virtual void showMainMenu() = 0;
};

}  // namespace orvanta::battle
