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

    /// Throws `AssetError` for a sound that is missing, damaged or of another rate.
    std::shared_ptr<const Sound> find(std::string_view name);

private:
    AssetSource& source_;
    std::string pack_;
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
};

}  // namespace orvanta
