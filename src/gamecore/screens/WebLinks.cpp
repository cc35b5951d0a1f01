#include "gamecore/screens/WebLinks.h"

#include <utility>

#include "gamecore/GameArea.h"
#include "runtime/text/Html.h"

namespace orvanta {

WebLinks::WebLinks(Links& links, Log& log, AddGameAddresses addresses)
    : network_(links), log_(log), addresses_(std::move(addresses)) {}

void WebLinks::openFacebook() {
    if (distributionInfo) open(distributionInfo->data.facebookurl);
}

void WebLinks::openTwitter() {
    if (distributionInfo) open(distributionInfo->data.twitterurl);
}

void WebLinks::openDownload() {
    if (distributionInfo && !addresses_.download.empty()) {
        open(addresses_.download + distributionInfo->ref + ".zip");
    }
}

std::string WebLinks::embedCode() const {
    const std::string address = '"' + escapeHtml(addresses_.gameFile) + '"';
    const std::string size =
        " width=\"" + std::to_string(gameWidth) + "\" height=\"" + std::to_string(gameHeight) + '"';
    return "<object data=" + address + size + R"(> <param name="bgcolor" value="#ffffff"/>)" +
           R"( <param name="allowScriptAccess" value="always"/>)" +
           R"( <param name="allowNetworking" value="all"/> <embed src=)" + address + size +
           R"( bgcolor="#ffffff" allowScriptAccess="always" allowNetworking="all"/> </object>)";
}

void WebLinks::open(const std::string& address) {
    try {
        network_.gotoURL(address);
    } catch (const LinkError& error) {
        log_.write(error.what());
    }
}

}  // namespace orvanta
