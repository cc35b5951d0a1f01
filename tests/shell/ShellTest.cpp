/*
 * Plays the railway game on a headless host and checks what surrounds the play itself: the loader,
 * languages, store links, device behaviour, adverts and the shared event dispatcher. PlayedGame
 * builds host and game together, input goes in as clicks and keys, and ticks move time on. Results
 * are read from the stage or from takeRecording, which holds just what came since it was last
 * taken. One advert test builds its own iosAd around FakeAdverts, because it has to raise failures
 * by hand.
 */
#include <gmock/gmock.h>

#include "shell/GameDispatcher.h"
#include "shell/GameEvent.h"
#include "shell/iosAd.h"
#include "support/PlayedGame.h"
#include "support/SmallLevels.h"

namespace orvanta {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(AppRoot, AHostingLoaderHearsOfTheProgressAndNeverMakesASecondGame) {
    PlayedGame played;
    AppRoot& document = railwayDocument(played.host.stage());
    std::vector<double> fractions;
    // Unfinished reports are noted as -1, so a lone 1 means a single report, done and at full
    // progress.
    document.setLoader(
        [&](double fraction, bool done) { fractions.push_back(done ? fraction : -1); });
    played.host.tick(20);
    // PlayedGame has already made the game, so this start must leave the same object and no
    // further child.
    document.startGame({}, std::nullopt);
    played.wait(1);

    EXPECT_THAT(fractions, ElementsAre(1));
    EXPECT_EQ(document.children().size(), 2U);
    EXPECT_EQ(&document.game(), &played.game);
}

TEST(AppRoot, TheShareTextsFollowTheLanguage) {
    // Only the exact tag zh-CN selects Chinese here; zh-TW gets the English texts and model.
    for (const char* language : {"zh-CN", "zh-TW"}) {
        PlayedGame played({}, {.language = language});
        AppRoot& document = railwayDocument(played.host.stage());
        const bool chinese = language == std::string("zh-CN");
        EXPECT_EQ(document.getMsg().find("train") == std::string_view::npos, chinese);
        EXPECT_EQ(document.services().getLanguageModel(), chinese ? "cn" : "en");
    }
}

TEST(MobileServices, TheRateButtonOpensOnlyAProperStorePageAndTheGameGoesOn) {
    for (const auto& [address, opened] :
         {std::pair{"https://example.org/app", 1U}, {"", 0U}, {"file:///etc/passwd", 0U}}) {
        PlayedGame played({.storePage = address});
        played.press("rateBtn");
        EXPECT_EQ(played.host.takeRecording().links.size(), opened) << address;
    }
}

TEST(MobileServices, OnlyAnArmDeviceMutesStaysAwakeAndExitsByTheBackKey) {
    for (const bool arm : {true, false}) {
        PlayedGame played({}, {.architecture = arm ? "ARM" : "x86"});
        const Mixer& mixer = played.host.runtime().mixer;
        played.host.input().setActive(false);
        EXPECT_EQ(mixer.globalVolume(), arm ? 0 : 1);
        played.host.input().setActive(true);
        EXPECT_EQ(mixer.globalVolume(), 1);
        EXPECT_EQ(played.host.keptAwake(), arm);

        // Escape is tried before the back key, since a host that had already exited could not show
        // that Escape leaves it running.
        played.escape();
        EXPECT_FALSE(played.host.exited());
        played.host.input().keyDown(keys::back);
        EXPECT_EQ(played.host.exited(), arm);
    }
}

TEST(MobileServices, WithoutUnitIdsNoAdvertShowsOrReports) {
    PlayedGame played;
    played.play(5, small::oneLine());
    played.waitFor(GameScreen::levelCleared);
    EXPECT_FALSE(played.shows("AdvertBanner") || played.shows("AdvertCard"));
    EXPECT_THAT(played.host.takeRecording().log, Not(Contains(HasSubstr("advert"))));
}

TEST(MobileServices, WithUnitIdsACardCoversTheEndOfEveryRunUntilItIsDismissed) {
    PlayedGame played({.bannerUnitId = "b-1", .interstitialUnitId = "i-1"});
    EXPECT_EQ(played.placeOf("AdvertBanner").x, 360);
    played.play(5, small::headOn());
    // The second round shows that a dismissed card is followed by a new one when the next run
    // ends.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(played.shows("AdvertCard"));
        played.waitFor(GameScreen::levelFailed);
        // The card takes this click, so the screen stays at levelfailed until closeButton removes
        // it and the later press gets through.
        played.press("restartButton");
        EXPECT_EQ(played.screen(), "levelfailed");
        played.press("closeButton");
        played.press("restartButton");
    }
    railwayDocument(played.host.stage()).services().showBanner(0);
    EXPECT_FALSE(played.shows("AdvertBanner"));
}

/// Notes what it is asked for, and reports whatever a test wants.
struct FakeAdverts final : AdvertExtension {
    void setUnitIds(std::string /*banner*/, std::string /*interstitial*/) override {}
    // Empty until a listener is set; calling it before that throws std::bad_function_call.
    void setListener(std::function<void(AdvertEvent)> listener) override { report = listener; }
    void showBanner() override { requests.emplace_back("banner"); }
    void hideBanner() override {}
    void loadInterstitial() override { requests.emplace_back("load"); }
    [[nodiscard]] bool isInterstitialLoaded() const override { return false; }
    void showInterstitial() override { requests.emplace_back("show"); }

    std::function<void(AdvertEvent)> report;
    std::vector<std::string> requests;
};

TEST(MobileServices, AnAdvertThatFailedIsAskedForAgainAtOnceAndNeverShown) {
    PlayedGame played;
    auto owned = std::make_unique<FakeAdverts>();
    // Taken before the move, which hands over the pointer but leaves the object at its address.
    FakeAdverts& adverts = *owned;
    iosAd services(played.host.runtime(), {}, std::move(owned));
    adverts.report(AdvertEvent::interstitialFailed);
    adverts.report(AdvertEvent::bannerFailed);
    services.showADFullAd(1);
    // The first banner and load come from construction, the next load and banner answer the two
    // failures in order, and showADFullAd adds nothing because no card is loaded.
    EXPECT_THAT(adverts.requests, ElementsAre("banner", "load", "load", "banner"));
}

TEST(GameEvent, ItsValueSurvivesACopyThroughTheSharedDispatcher) {
    int received = 0;
    // Declared after received, so it is destroyed while the int its handler refers to still
    // exists.
    const Subscription listening = GameDispatcher::dispatcher().subscribe(
        GameEvent::GET_SCORE,
        [&](const GameEvent& event) { received = std::any_cast<int>(event.value); });
    GameDispatcher::dispatcher().dispatch(*GameEvent("GET_SCORE", 42).clone());
    EXPECT_EQ(received, 42);
}

}  // namespace

}  // namespace orvanta
