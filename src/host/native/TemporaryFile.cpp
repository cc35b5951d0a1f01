/*
 * Writes a text to a fresh file, syncs it to the disk and then lets a rename put it in place of a
 * target. The stored path stands for ownership: while it is set, the destructor unlinks the file,
 * and a move or a successful replace empties it.
 */
#include "host/native/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace orvanta {

namespace {

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // One call may take only part of the text, so the loop goes on with the rest.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A renaming survives a power cut only once its folder is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::create(const std::filesystem::path& stem,
                                                   std::string_view extension,
                                                   std::string_view text) {
    // mkostemps writes the random letters over the six X in this string and needs the length of
    // what follows them, 5 for ".json".
    std::string name = stem.string() + "-XXXXXX" + std::string(extension);
    const int descriptor = ::mkostemps(name.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;

    // From here each failing return deletes the file too.
    TemporaryFile file(name);
    const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Closing comes first in the test, so that a failed write still gives the descriptor back.
    if (::close(descriptor) != 0 || !written) return std::nullopt;
    return file;
}

void TemporaryFile::removeLeftovers(const std::filesystem::path& stem, std::string_view extension) {
    const std::string start = stem.filename().string() + '-';
    std::error_code error;
    for (std::filesystem::directory_iterator file(stem.parent_path(), error), end; file != end;
         file.increment(error)) {
        const std::string name = file->path().filename().string();
        if (name.starts_with(start) && name.ends_with(extension)) ::unlink(file->path().c_str());
    }
}

TemporaryFile::TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})) {}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool TemporaryFile::replace(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) return false;
    // The old name is gone, so the destructor has nothing left to unlink.
    path_.clear();
    syncFolder(target.parent_path());
    return true;
}

}  // namespace orvanta
