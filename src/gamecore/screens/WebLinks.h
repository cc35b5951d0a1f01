#pragma once

#include <optional>
#include <string>

#include "com/lib/GNetwork.h"
#include "gamecore/Distribution.h"
#include "runtime/platform/Log.h"

namespace orvanta {

/// The links that lead out of the game. Without a hosting page they lead nowhere, and an address
/// that is refused costs only a line in the log.
class WebLinks {
public:
    WebLinks(Links& links, Log& log, AddGameAddresses addresses);

    void openFacebook();
    void openTwitter();
    void openDownload();

    /// The HTML with which another site can show the game.
    [[nodiscard]] std::string embedCode() const;

    std::optional<DistributionInfo> distributionInfo;

private:
    void open(const std::string& address);

    GNetwork network_;
    Log& log_;
    AddGameAddresses addresses_;
};

}  // namespace orvanta
