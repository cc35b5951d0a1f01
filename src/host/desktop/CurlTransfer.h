#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "host/desktop/CurlLibrary.h"
#include "runtime/platform/Loader.h"

namespace orvanta {

/// One GET on a libcurl multi handle. It only collects while libcurl runs; the callbacks are
/// called from `deliver`, where they are free to throw or to start another load.
class CurlTransfer {
public:
    CurlTransfer(const CurlLibrary& curl, CURLM* multi, const std::string& url,
                 std::size_t maxBytes, LoadCallbacks callbacks);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// Takes note of the result, if the message is about this transfer.
    void hear(const CURLMsg& message);
    void deliver();
    /// Nothing is left to deliver.
    [[nodiscard]] bool over() const { return over_; }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    [[nodiscard]] bool configure(const std::string& url);
    [[nodiscard]] bool answeredWithSuccess() const;

    const CurlLibrary& curl_;
    CURLM* multi_;
    CURL* handle_;
    std::size_t maxBytes_;
    LoadCallbacks callbacks_;
    std::string body_;
    std::size_t reported_ = 0;
    std::optional<CURLcode> result_;
    bool over_ = false;
};

}  // namespace orvanta
