/*
 * Reads each sound once, checks it and keeps it compressed in a map by name. `request` tells
 * whether `find` could answer now, and callers ask it first to avoid needing a file that is still
 * on its way.
 */
#include "runtime/audio/SoundLibrary.h"

#include <utility>

#include "runtime/assets/AssetError.h"
#include "runtime/audio/OggPages.h"
#include "runtime/audio/OggStream.h"
#include "runtime/platform/AssetSource.h"

namespace orvanta {

SoundLibrary::SoundLibrary(AssetSource& source, std::string pack, int sampleRate)
    : source_(source), pack_(std::move(pack)), sampleRate_(sampleRate) {}

bool SoundLibrary::request(std::string_view name) {
    // A known sound does not trouble the source again.
    return sounds_.count(name) != 0 || source_.request(pathOf(name), Urgency::soon);
}

std::shared_ptr<const Sound> SoundLibrary::find(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) return known->second;

    const std::string path = pathOf(name);
    const auto sound = std::make_shared<Sound>();
    sound->file = source_.read(path);
    // `frames` stays 0 after a failed check of either kind, so one test below covers both.
    if (oggPagesIntact(sound->file)) sound->frames = OggStream(sound->file).measure(sampleRate_);
    if (sound->frames == 0) throw AssetError("damaged sound: " + path);
    // Reached only by sounds that passed, so a failed one is read anew next time.
    sounds_.emplace(name, sound);
    return sound;
}

std::string SoundLibrary::pathOf(std::string_view name) const {
    return pack_ + "/sounds/" + std::string(name) + ".ogg";
}

}  // namespace orvanta
