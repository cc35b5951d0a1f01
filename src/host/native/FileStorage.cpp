#include "host/native/FileStorage.h"

#include "host/native/TemporaryFile.h"
#include "runtime/files/SmallFile.h"
#include "runtime/net/Url.h"

namespace orvanta {

namespace {

constexpr std::string_view draftExtension = ".draft";
/// No name's own file ends so, since a name's dots are encoded.
constexpr std::string_view damagedEnding = ".damaged.json";
/// Far more than any store of the games holds.
constexpr std::size_t largestText = 1 << 20;

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    try {
        return readSmallFile(pathOf(name), largestText);
    } catch (const FileError& error) {
        throw StorageError(error.what());
    }
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    // Should this take the draft of a write under way elsewhere, that write fails and this one,
    // the later, stands.
    TemporaryFile::removeLeftovers(pathOf(name), draftExtension);
    std::optional<TemporaryFile> draft = TemporaryFile::create(pathOf(name), draftExtension, text);
    return draft && draft->replace(pathOf(name));
}

bool FileStorage::setAside(const std::string& name) {
    const std::filesystem::path damaged = pathOf(name, damagedEnding);
    std::error_code error;
    std::filesystem::rename(pathOf(name), damaged, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        // A folder that was set aside before cannot be replaced in one step.
        std::filesystem::remove_all(damaged, error);
        std::filesystem::rename(pathOf(name), damaged, error);
    }
    // Another copy of the game may have set it aside first.
    return !error || error == std::errc::no_such_file_or_directory;
}

std::string FileStorage::placeOf(const std::string& name) const {
    return pathOf(name).string();
}

std::filesystem::path FileStorage::pathOf(const std::string& name, std::string_view ending) const {
    return folder_ / (percentEncode(name, "-_") + std::string(ending));
}

}  // namespace orvanta
