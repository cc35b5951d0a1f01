#pragma once

#include "runtime/display/Container.h"
#include "runtime/text/FontLibrary.h"

namespace orvanta {

/// Darkens the game while the app has no focus. It has no handler: it only keeps the click that
/// brings the focus back from the screen beneath.
class FocusLostSheet final : public Container {
public:
    explicit FocusLostSheet(FontLibrary& fonts);
};

}  // namespace orvanta
