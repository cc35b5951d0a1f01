#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

struct LoadProgress {
    std::int64_t bytesLoaded = 0;
    /// 0 while it is not known.
    std::int64_t bytesTotal = 0;
};

/// Whether the player is kept waiting for a file.
enum class Urgency : std::uint8_t { now, soon };

/// The baked files.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The bytes of a file such as "railway/sounds/Click.ogg". Throws `AssetError` without it.
    virtual std::string read(const std::string& path) = 0;

    /// Whether `read` has its answer at hand. A file that is still to be downloaded is sent for.
    virtual bool request(const std::string& /*path*/, Urgency /*urgency*/) { return true; }

    /// How much of the app has arrived.
    [[nodiscard]] virtual LoadProgress progress() const { return {1, 1}; }
};

}  // namespace orvanta
