#pragma once

#include <cstddef>
#include <memory>

#include "runtime/platform/Loader.h"

namespace orvanta {

/// Loads over http and https with libcurl, a little on each `poll`. It costs nothing before the
/// first load. A load fails when its answer is longer than `maxBytes`, or libcurl is missing.
class CurlLoader final : public Loader {
public:
    static constexpr std::size_t defaultMaxBytes = std::size_t{16} * 1024 * 1024;

    explicit CurlLoader(std::size_t maxBytes = defaultMaxBytes);
    ~CurlLoader() override;

    void start(const std::string& url, LoadCallbacks callbacks) override;
    void poll() override;

    /// Whether any load has neither completed nor failed yet.
    [[nodiscard]] bool busy() const;

private:
    struct Transfers;

    std::size_t maxBytes_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace orvanta
