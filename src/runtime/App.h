#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/math/Vec2.h"
#include "runtime/text/FontLibrary.h"

namespace orvanta {

class DisplayObject;
class Runtime;

/// All that a host needs to know to run a game.
struct App {
    std::string title;
    Vec2 stageSize;
    int ticksPerSecond = 60;
    /// The folder of baked pictures and sounds.
    std::string pack;
    /// The picture for the window's icon; empty for none.
    std::string icon;
    /// A picture that the first frame shows, for a host to decode while it starts; empty for none.
    std::string firstScreen;
    std::vector<FontFace> fonts;
    /// Makes the document object, which goes onto the stage before the first tick.
    std::function<std::shared_ptr<DisplayObject>(Runtime&)> makeDocument;
};

}  // namespace orvanta
