#pragma once

#include <cstdint>
#include <functional>

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace orvanta::battle {

class Sounds;

/// Makes a clip a button that clicks and acts as it is pressed.
void onPress(Clip& button, Sounds& sounds, std::function<void()> action);

/// The button shows its second frame under the pointer, until `removeHover`.
void addHoverFrame(Clip& button);
/// The button shows its child `krytie` ("cover") under the pointer, until `removeHover`.
void addHoverCover(Clip& button);
void removeHover(Clip& button);

/// Adds a line of text whose middle is the origin of `place`.
TextField& addLabel(Container& place, FontLibrary& fonts, double size, std::uint32_t colour);

}  // namespace orvanta::battle
