#pragma once

#include "com/lib/GWidget.h"
#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// Takes a name for the game total. It only confirms: nothing is stored or sent.
class SubmitScoreScreen final : public Overlay {
public:
    SubmitScoreScreen(const ScreenContext& context, bool lastLevel);

    [[nodiscard]] TextField& nameField() const { return *nameWidget_.getTextField(); }

private:
    void submit();

    GWidget nameWidget_;
};

}  // namespace orvanta
