#pragma once

#include <optional>

#include "host/web/Page.h"
#include "runtime/text/TextField.h"

namespace orvanta {

class Runtime;

/// Only a text box of the page brings up the on-screen keyboard. The page lays an invisible one
/// over the field that is being edited, and this keeps the two alike.
class WebKeyboard {
public:
    explicit WebKeyboard(Runtime& runtime) : runtime_(runtime) {}

    /// Tells the page what has changed in the field, or that none is being edited.
    void update();
    /// The player has changed the page's box.
    void edit(const TextDraft& draft);

private:
    struct Mirror {
        /// In fractions of the stage.
        Rect box;
        TextDraft draft;

        friend bool operator==(const Mirror& a, const Mirror& b) = default;
    };

    Runtime& runtime_;
    PageObject keyboard_ = pageService("keyboard");
    /// What the page's box holds; none while it is away.
    std::optional<Mirror> mirror_;
};

}  // namespace orvanta
