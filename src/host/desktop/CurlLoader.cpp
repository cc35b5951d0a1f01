/*
 * Runs loads on one libcurl multi handle, which is made at the first start and shared by the
 * transfers. Each poll lets libcurl work, passes its messages to the transfers, lets them call
 * their callbacks and last drops those that are over.
 */
#include "host/desktop/CurlLoader.h"

#include <list>
#include <utility>

#include "host/desktop/CurlTransfer.h"

namespace orvanta {

struct CurlLoader::Transfers {
    explicit Transfers(const CurlLibrary& library) : curl(library), multi(curl.multiInit()) {}
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    // A transfer takes its handle off the multi handle as it is destroyed, so the list is emptied
    // while that still exists.
    ~Transfers() {
        running.clear();
        curl.multiCleanup(multi);
        curl.globalCleanup();
    }

    const CurlLibrary curl;
    CURLM* const multi;
    /// A list, because a callback may add to it while it is being walked.
    std::list<CurlTransfer> running;
};

CurlLoader::CurlLoader(std::size_t maxBytes) : maxBytes_(maxBytes) {}

CurlLoader::~CurlLoader() = default;

void CurlLoader::start(const std::string& url, LoadCallbacks callbacks) {
    if (!transfers_) {
        const std::optional<CurlLibrary> curl = CurlLibrary::load();
        // Here the callbacks are dropped uncalled, and the next start tries again.
        if (!curl || curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return;
        transfers_ = std::make_unique<Transfers>(*curl);
    }
    transfers_->running.emplace_back(transfers_->curl, transfers_->multi, url, maxBytes_,
                                     std::move(callbacks));
}

void CurlLoader::poll() {
    if (!busy()) return;
    auto& [curl, multi, running] = *transfers_;

    int remaining = 0;
    curl.multiPerform(multi, &remaining);
    while (const CURLMsg* message = curl.multiInfoRead(multi, &remaining)) {
        for (CurlTransfer& transfer : running) transfer.hear(*message);
    }
    // A load that a callback starts is appended to this list and reached by this same loop, with
    // nothing to deliver yet.
    for (CurlTransfer& transfer : running) transfer.deliver();
    running.remove_if([](const CurlTransfer& transfer) { return transfer.over(); });
}

bool CurlLoader::busy() const {
    return transfers_ && !transfers_->running.empty();
}

}  // namespace orvanta
