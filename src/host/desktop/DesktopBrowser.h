#pragma once

#include <string>
#include <vector>

#include "host/native/TemporaryFile.h"
#include "runtime/platform/Browser.h"

namespace orvanta {

class Log;

/// Hands addresses to the desktop's opener program, as one argument and never through a shell.
///
/// An opener cannot send a POST, so it is given a private page whose form submits itself. A link
/// that cannot be opened is only logged: that is no reason to end a game.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(Log& log, std::string opener = "xdg-open");

    void open(const Request& request) override;

private:
    [[nodiscard]] bool post(const Request& request);
    [[nodiscard]] bool launch(std::string argument);

    Log& log_;
    std::string opener_;
    /// Kept to the end, since there is no telling when the browser has read one.
    std::vector<TemporaryFile> formPages_;
};

}  // namespace orvanta
