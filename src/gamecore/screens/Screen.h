#pragma once

#include <functional>
#include <string_view>

#include "gamecore/screens/ScreenContext.h"

namespace orvanta {

/// A drawing with controls on it: a full screen, an overlay or the panel.
class Screen : public Clip {
public:
    /// Every display frame that has the focus and is not paused.
    virtual void enterFrame(double /*dt*/) {}

protected:
    using Action = std::function<void()>;

    Screen(const ScreenContext& context, std::string_view asset);

    [[nodiscard]] const ScreenContext& context() const { return context_; }
    [[nodiscard]] ScreenFlow& flow() const { return context_.flow; }

    /// Makes a button, which clicks and acts as soon as it is pressed. While `allowed` says no, it
    /// does neither.
    void onPress(DisplayObject& button, Action action, std::function<bool()> allowed = {}) const;
    /// The same for a way out of a level, of which there is none between a crash and the failure.
    void onMenuPress(DisplayObject& button, Action action) const;

private:
    const ScreenContext& context_;
};

}  // namespace orvanta
