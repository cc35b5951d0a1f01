/*
 * Shows the loading progress and, once it is complete, offers the button that leads to the splash.
 * The constructor wires the clips, `enter` starts a check on each tick, and `watchLoading` ends
 * that check itself when everything is loaded.
 */
#include "second_game/menus/Preloader.h"

#include "second_game/Sounds.h"
#include "second_game/Timeline.h"
#include "second_game/menus/OutsideLinks.h"

namespace orvanta::battle {

Preloader::Preloader(Clip& document, const AssetSource& assets, Sounds& sounds, OutsideLinks& links)
    : assets_(assets), slider_(document.child("slider")), cont_(document.child("cont")) {
    Clip& portal = document.child("portal");
    portal.setHandCursor(true);
    portal.listen(events::pointerDown, [&links] { links.openPortalGamePage(); });

    // "Sound": a clip whose second frame is the button's click.
    Clip& zvuk = document.child("zvuk");
    zvuk.setFrameScript(2, [&sounds] { sounds.click(); });

    cont_.setHandCursor(true);
    // The hover comes off while the button's frame is still shown, and `zvuk` steps to its second
    // frame to make the click.
    cont_.listen(events::pointerDown, [this, &zvuk, &document] {
        zmazL();
        zvuk.nextFrame();
        document.gotoAndStop(frames::splash);
    });
}

void Preloader::enter(Stage& stage) {
    addHoverFrame(cont_);
    cont_.setVisible(false);
    watcher_ = stage.subscribe(events::tick, [this] { watchLoading(); });
}

void Preloader::watchLoading() {
    const auto [loaded, total] = assets_.progress();
    // A total of zero counts as nothing loaded, so the button stays hidden.
    const double share = total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 0;
    // The fraction is cut off, so 199 of 200 gives 99 and the button waits for the last piece.
    const auto percent = static_cast<int>(share * 100);
    slider_.setScale({std::min(share, 1.0), 1});
    if (percent < 100) return;
    cont_.setVisible(true);
    watcher_.cancel();
}

}  // namespace orvanta::battle
