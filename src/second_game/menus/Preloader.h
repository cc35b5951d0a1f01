#pragma once

#include "runtime/display/Stage.h"
#include "runtime/platform/AssetSource.h"
#include "second_game/Widgets.h"

namespace orvanta::battle {

class OutsideLinks;
class Sounds;

/// The first screen: a loading bar, and then the button to go on.
class Preloader {
public:
    Preloader(Clip& document, const AssetSource& assets, Sounds& sounds, OutsideLinks& links);

    void enter(Stage& stage);

private:
    void watchLoading();
    /// "Erase": takes the hover off the button.
    void zmazL() { removeHover(cont_); }

    const AssetSource& assets_;
    Clip& slider_;
    Clip& cont_;
    Subscription watcher_;
};

}  // namespace orvanta::battle
