/*
 * Carries one download from its curl handle to the callbacks. While libcurl runs, receive gathers
 * the body and hear keeps the result; deliver later turns them into progress calls and, after a
 * success, one call of complete. Curl holds the address of this object, so it must stay in place
 * while the handle lives.
 */
#include "host/desktop/CurlTransfer.h"

#include <algorithm>
#include <utility>

namespace orvanta {

namespace {

constexpr long maxRedirects = 10;
/// A server that is silent for this long has failed.
constexpr long patienceSeconds = 30;

}  // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, CURLM* multi, const std::string& url,
                           std::size_t maxBytes, LoadCallbacks callbacks)
    : curl_(curl),
      multi_(multi),
      handle_(curl.easyInit()),
      maxBytes_(maxBytes),
      callbacks_(std::move(callbacks)) {
    // Any step that fails leaves the transfer over from the start, and deliver then does nothing.
    over_ =
        handle_ == nullptr || !configure(url) || curl.multiAddHandle(multi, handle_) != CURLM_OK;
}

CurlTransfer::~CurlTransfer() {
    if (handle_ == nullptr) return;
    curl_.multiRemoveHandle(multi_, handle_);
    curl_.easyCleanup(handle_);
}

bool CurlTransfer::configure(const std::string& url) {
    // The option call is variadic and converts nothing, so a value must already have the type that
    // curl reads: 1L, not 1.
    const auto set = [this](CURLoption option, auto value) {
        return curl_.easySetopt(handle_, option, value) == CURLE_OK;
    };
    // The list of protocols holds for redirects too.
    return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, maxRedirects) &&
           set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_CONNECTTIMEOUT, patienceSeconds) && set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
           set(CURLOPT_LOW_SPEED_TIME, patienceSeconds) && set(CURLOPT_WRITEFUNCTION, &receive) &&
           set(CURLOPT_WRITEDATA, this);
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t size, std::size_t count,
                                  void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t length = size * count;
    // The body never exceeds maxBytes_, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 abort the transfer.
    if (length > self.maxBytes_ - self.body_.size()) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, length);
    return length;
}

void CurlTransfer::hear(const CURLMsg& message) {
    if (message.msg == CURLMSG_DONE && message.easy_handle == handle_) {
        result_ = message.data.result;
    }
}

void CurlTransfer::deliver() {
    if (over_) return;
    // Set before the callbacks, so that a finished transfer is not delivered again after one of
    // them throws.
    over_ = result_.has_value();
    if (result_.value_or(CURLE_OK) != CURLE_OK || !answeredWithSuccess()) return;

    // The exchange stores the new size and gives the old one, so progress is told only when the
    // body has grown.
    if (std::exchange(reported_, body_.size()) != body_.size() && callbacks_.progress) {
        curl_off_t total = 0;
        curl_.easyGetinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Curl gives -1 for an unknown length, which becomes 0.
        callbacks_.progress({std::ssize(body_), std::max<curl_off_t>(total, 0)});
    }
    if (over_ && callbacks_.complete) callbacks_.complete(body_);
}

bool CurlTransfer::answeredWithSuccess() const {
    long status = 0;
    curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2, 304 / 100 is 3, and the 0 from before any answer stays 0.
    return status / 100 == 2;
}

}  // namespace orvanta
