/*
 * Prepares a level when its frame is entered, passes on presses and ticks, and switches between
 * levels, map and main menu. enterLevel sets the level number and moves the playhead, and
 * enterFrameOf does the setup through the loader. Each switch first goes through leaveLevel, which
 * closes the windows and stops the bases. An unpaused tick goes to the spell, then, if the field
 * is running, to the field, the fights with the animals and the judging of the level.
 */
#include "second_game/play/PlayScreen.h"

#include "second_game/Sounds.h"

namespace orvanta::battle {

namespace {

constexpr int levelWithBaseReset = 9;

}  // namespace

// The herd's callback reaches waves_, which is built after herd_, so it must not be called before
// construction ends. The map, the menus and levelEnd_ likewise get *this unfinished, to keep but
// not yet to call.
PlayScreen::PlayScreen(Clip& document, Runtime& runtime, BattleState& state, Sounds& sounds,
                       std::optional<int> cheatKey)
    : document_(document),
      stage_(runtime.stage()),
      state_(state),
      sounds_(sounds),
      progress_(runtime.platform.storage, runtime.platform.log),
      field_(document, runtime),
      herd_(document, {stage_, runtime.pictures, runtime.platform.log, sounds, state,
                       [this] { waves_.spawn(state_.actualLevel); }}),
      waves_(state, herd_, runtime.timers, runtime.random),
      orders_(document, stage_, state, field_),
      spell_(document, field_, sounds),
      briefing_(document, state, field_, sounds),
      map_(document, progress_, *this, sounds, runtime.fonts),
      menus_(document, state, briefing_, *this, sounds),
      levelEnd_(document, battle(), progress_, *this),
      cheat_(battle(), levelEnd_, cheatKey),
      retry_(document, battle(), levelEnd_, map_),
      loader_(document, battle(), levelEnd_, retry_, runtime.fonts) {
    field_.plocha().listen(events::pointerDown,
                           [this](const PointerEvent& press) { pressField(press.stage); });
}

void PlayScreen::enterFrameOf(int level) {
    if (level == 1) startUp();
    loader_.setUp(level);
    // Until startGame is set, level 1 is set up just to stand behind the map.
    if (level == 1 && !state_.startGame) arriveFromMenu();
}

void PlayScreen::enterLevel(int level) {
    leaveLevel();
    sounds_.playGameMusic();
    state_.actualLevel = level;
    // A frame's script runs only when the playhead comes from elsewhere.
    document_.gotoAndStop(frames::blank);
    document_.gotoAndStop(frameOfLevel(level));
}

void PlayScreen::showMap() {
    leaveLevel();
    sounds_.playMenuMusic();
    map_.mapaSet(state_.actualLevel);
    map_.show();
}

void PlayScreen::showMainMenu() {
    leaveLevel();
    herd_.setRoutes({});
    state_.restart = true;
    state_.myFrame = frames::passThrough;
    document_.gotoAndStop(frames::comeBack);
}

void PlayScreen::startUp() {
    menus_.hide();
    spell_.reset();
    progress_.load();
    cheat_.arm(stage_);
    // Level 1 can be entered again; a second subscription would run the battle twice per tick.
    if (!cycle_.active()) cycle_ = stage_.subscribe(events::tick, [this] { cycle(); });
    state_.myFrame = frameOfLevel(1);
    state_.actualLevel = 1;
    state_.readyUl = BaseReset::none;
}

/// Freezes level 1, as won, behind the map.
void PlayScreen::arriveFromMenu() {
    cheat_.cheat();
    state_.odpauzni();
    showMap();
    // Must follow showMap, which has just picked the land of level 1.
    map_.mapaSet(progress_.celkovyLevel());  // where the player had got to
    state_.startGame = true;
}

void PlayScreen::leaveLevel() {
    field_.stopBases();
    // A button still turning would otherwise reach its last frame and lay out the bases after the
    // player has left.
    retry_.cancel();
    briefing_.tabulkaClose();
    levelEnd_.hide();
    menus_.hide();
    map_.hide();
}

void PlayScreen::pressField(Vec2 pointer) {
    // The pause window leaves the bar free, and with it the sky behind the bar.
    if (menus_.shows()) return;
    briefing_.startLevel();
    spell_.spellDown(pointer);
    orders_.press(pointer);
}

void PlayScreen::cycle() {
    if (state_.pauzaGame) return;
    spell_.cycle(stage_.pointerPosition());
    if (state_.actualLevel == levelWithBaseReset) resetBasesIfAsked();
    if (!field_.running()) return;

    field_.cycle();
    for (const auto& animal : herd_.animals()) {
        if (field_.fight(*animal)) spell_.charge(animal->breed().charge);
    }
    levelEnd_.judge();
}

void PlayScreen::resetBasesIfAsked() {
    if (state_.readyUl == BaseReset::asked) {
        state_.readyUl = BaseReset::halfDone;
        state_.vyhra = false;
    }
    // Not an else: a request passes through halfDone to done within one tick.
    if (state_.readyUl == BaseReset::halfDone) {
        state_.readyUl = BaseReset::done;
        field_.restBases();
    }
}

}  // namespace orvanta::battle
