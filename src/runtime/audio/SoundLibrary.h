#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

class AssetSource;

/// A checked Ogg Vorbis file, still compressed.
struct Sound {
    std::string file;
    std::int64_t frames = 0;
};

/// The named sounds of one pack, each read and checked on first use.
class SoundLibrary {
public:
    SoundLibrary(AssetSource& source, std::string pack, int sampleRate);

    /// Whether `find` has its answer at hand. A sound that is still to be downloaded is sent for.
    bool request(std::string_view name);
    /// Throws `AssetError` for a sound that is missing, damaged or of another rate.
    std::shared_ptr<const Sound> find(std::string_view name);

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const;

    AssetSource& source_;
    std::string pack_;
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
};

}  // namespace orvanta
