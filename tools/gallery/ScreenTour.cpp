/*
 * Drives headless copies of the railway game from screen to screen and hands each one to the
 * visitor under a name of its own. Menus and adverts are reached by calling the game's screens
 * directly, while the notes, the failure and the clearing come out of levels that LevelPlay plays.
 * No host outlives its tour, but the steps within a tour build on one another, so their order
 * matters.
 */
#include "gallery/ScreenTour.h"

#include "autoplay/railway/LevelPlay.h"
#include "autoplay/railway/Records.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

using autoplay::LevelPlay;
using autoplay::recordAt;

Screens& screensOf(HeadlessHost& host) {
    return railwayDocument(host.stage()).game().screens();
}

/// Lets whatever slides in arrive first.
void visitSettled(const Visitor& visit, const std::string& screen, HeadlessHost& host) {
    host.tick(20, 55);
    visit(screen, host);
}

void tourMenus(const Visitor& visit) {
    HeadlessHost host(railwayApp({.gameFileAddress = "https://example.org/orvanta"}));
    Screens& screens = screensOf(host);
    visitSettled(visit, "open", host);
    screens.showInstructionsScreen();
    visitSettled(visit, "instructions", host);
    screens.showAddGameScreen();
    visitSettled(visit, "add-game", host);
    screens.showHighScoresScreen();
    // Rows are handed straight to the receiver, so that the table has entries to show.
    screens.highScores.hiScoresReceiver({{"Ada", 48210}, {"Isambard", 9300}, {"George", 420}});
    visitSettled(visit, "high-scores", host);
    screens.showSelectLevelScreen();
    visitSettled(visit, "select-level", host);
    // Input is off for this one visit and comes back before the level starts.
    host.input().setActive(false);
    visitSettled(visit, "focus-lost", host);
    host.input().setActive(true);
    screens.startGame(3);
    visitSettled(visit, "level-start", host);
}

void tourAdverts(const Visitor& visit) {
    HeadlessHost host(railwayApp({.bannerUnitId = "banner-1", .interstitialUnitId = "card-1"}));
    visitSettled(visit, "advert-banner", host);
    screensOf(host).startGame(1);
    screensOf(host).showLevelFailedScreen();
    visitSettled(visit, "advert-card", host);
}

void tourNotes(const Visitor& visit) {
    for (const int levelId : {1, 2, 4, 8}) {
        // A fresh play for each level. The visitor is called without settling, so the note is
        // caught just as playFor leaves it.
        LevelPlay play({.record = recordAt(levelId)});
        play.playFor(14);
        visit("note-level-" + std::to_string(levelId), play.host());
    }
}

void tourFailure(const Visitor& visit) {
    LevelPlay play({.record = recordAt(3), .handsOff = true});
    play.playFor(5);
    play.host().input().keyDown(keys::escape);
    visitSettled(visit, "pause", play.host());
    // The second press ends the pause, so that playOut can run on to the crash.
    play.host().input().keyDown(keys::escape);
    play.playOut();
    visitSettled(visit, "crash", play.host());
    play.awaitVerdict();
    visitSettled(visit, "failed", play.host());
}

void tourClear(const Visitor& visit, int levelId) {
    // tourScreens comes here twice for the same screens, and the suffix keeps "cleared-level-1"
    // apart from "cleared-level-29".
    const std::string suffix = "-level-" + std::to_string(levelId);
    LevelPlay play({.record = recordAt(levelId)});
    play.playOut();
    // A level that was not cleared would give pictures under false names, so the tour stops with
    // the play's own account.
    if (!play.state().levelCleared) throw std::runtime_error(play.account());
    HeadlessHost& host = play.host();
    visitSettled(visit, "cleared" + suffix, host);
    screensOf(host).showSubmitScoreScreen();
    host.input().type("Ada Lovelace");
    visitSettled(visit, "submit" + suffix, host);
    // Only a level that calls itself the last goes on to the congratulations.
    if (!railwayDocument(host.stage()).game().level().isLastLevel()) return;
    screensOf(host).showCongratScreen();
    visitSettled(visit, "congratulations", host);
}

}  // namespace

void tourScreens(const Visitor& visit) {
    tourMenus(visit);
    tourAdverts(visit);
    tourNotes(visit);
    tourFailure(visit);
    tourClear(visit, 1);
    tourClear(visit, 29);
}

}  // namespace orvanta
