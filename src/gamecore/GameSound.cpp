/*
 * Turns a request for an effect into a recording, using one rule per effect for its variants,
 * start gap and quiet time, and keeps one music and one ambient channel. Each effect's last
 * request is stamped with game time, which the next request is measured against. The last-level
 * flag both silences the effects and selects other music.
 */
#include "gamecore/GameSound.h"

#include <string>

namespace orvanta {

namespace {

struct SfxRule {
    /// With variants, the recordings are this name followed by 1, 2 and so on.
    std::string_view asset;
    int variants = 0;
    /// Replaces the library's gap between two starts of one recording.
    int gapMilliseconds = 0;
    /// Game time that must pass without a request before it is heard again.
    double quietSeconds = 0;
};

constexpr SfxRule ruleOf(Sfx sfx) {
    switch (sfx) {
        case Sfx::stop: return {"SfxStop", 3};
        case Sfx::crash: return {.asset = "SfxCrash", .variants = 2, .quietSeconds = 1.2};
        case Sfx::horn: return {"SfxHorn", 4};
        case Sfx::mouseOver: return {.asset = "SfxPencilDropLight", .gapMilliseconds = 80};
        case Sfx::railSwitch: return {"SfxRailSwitch"};
        case Sfx::railSwitchError: return {"SfxRailSwitchError"};
        case Sfx::cowBell: return {"SfxBell", 3};
        case Sfx::cowMoo: return {"SfxMoo", 5};
        case Sfx::cowHit: return {"SfxCowHit1"};
        case Sfx::airplaneNormal: return {"SfxAirplaneNormal"};
        case Sfx::airplaneNcc703: return {"SfxAirplaneNCC703"};
    }
    return {};
}

}  // namespace

void GameSound::playSfx(Sfx sfx) {
    if (lastLevel_) return;
    const SfxRule rule = ruleOf(sfx);
    if (isSfxPlayable(sfx, rule.quietSeconds)) {
        std::string asset(rule.asset);
        // Recordings are numbered from 1, hence the shift of the random draw.
        if (rule.variants > 0) asset += std::to_string(1 + random_.below(rule.variants));
        gsound_.play(asset, {.gapMilliseconds = rule.gapMilliseconds});
    }
    // Stamped even when nothing was heard, so steady requests keep an effect silent. Crashes at
    // 10.0, 11.0 and 12.0 seconds sound once: each later one comes less than 1.2 after the one
    // before.
    sfxList_[sfx] = frame_.getTime();
}

bool GameSound::isSfxPlayable(Sfx sfx, double seconds) const {
    const auto stamp = sfxList_.find(sfx);
    // A stamp of 0 counts as no request, so one made at game time 0 holds nothing back.
    return stamp == sfxList_.end() || stamp->second == 0 ||
           frame_.getTime() - stamp->second >= seconds;
}

void GameSound::playMusic(MusicType type) {
    const std::string_view levelMusic = lastLevel_ ? "MusicGame2" : "MusicGame";
    const std::string_view asset = type == MusicType::menu ? "MusicMenu" : levelMusic;
    if (asset == musicType_) return;
    // A view is enough here, as the names are string literals and outlive it.
    musicType_ = asset;
    stopMusic();
    music_ = gsound_.playMusic(asset);
}

void GameSound::playAmbient() {
    stopAmbient();
    ambient_ = gsound_.playMusic("SfxAmbient1");
}

}  // namespace orvanta
