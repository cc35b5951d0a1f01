#pragma once

#include "runtime/math/Vec2.h"

namespace orvanta::battle {

inline constexpr Vec2 stageSize{840, 560};
inline constexpr int ticksPerSecond = 30;

inline constexpr int levelCount = 26;
/// The level that the ending follows. The one after it is a bonus.
inline constexpr int finalLevel = 25;

/// "Level shift": level n is frame n + `lvlPosun` of the document.
inline constexpr int lvlPosun = 5;

/// The document's frames that are not levels.
namespace frames {
inline constexpr int preloader = 1;
inline constexpr int splash = 2;
inline constexpr int passThrough = 3;
inline constexpr int intro = 4;
inline constexpr int mainMenu = 5;
/// Has neither a script nor a picture.
inline constexpr int blank = 32;
inline constexpr int comeBack = 54;
}  // namespace frames

constexpr int frameOfLevel(int level) {
    return level + lvlPosun;
}

}  // namespace orvanta::battle
