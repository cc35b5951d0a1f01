#pragma once

#include <string>

namespace orvanta {

/// What a page that hosts the game tells it. The app by itself has none.
struct DistributionInfo {
    struct Links {
        std::string facebookurl;
        std::string twitterurl;
    };

    std::string ref;
    Links data;
};

/// The addresses of the add-game screen.
struct AddGameAddresses {
    std::string gameFile;
    std::string download;
};

}  // namespace orvanta
