#pragma once

#include "gamecore/screens/Screen.h"

namespace orvanta {

/// The rules, on one post-it.
class InstructionsScreen final : public Screen {
public:
    explicit InstructionsScreen(const ScreenContext& context);
};

}  // namespace orvanta
