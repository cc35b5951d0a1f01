/*
 * Reads a whole file into memory under a size bound: it opens the path, inspects the open
 * descriptor, then reads chunks until the end. A missing path gives an empty optional, while
 * refusals by the system and unsuitable files become a `FileError`.
 */
#include "runtime/files/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace orvanta {

namespace {

constexpr std::size_t chunkSize = 16384;

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // A failed open leaves a negative number here, which must not be closed.
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    [[nodiscard]] int get() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void fail(int error) {
    throw FileError(std::strerror(error));
}

std::string tooLarge(std::size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so nothing can stand there
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail(errno);
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the checks apply to the very file read below even if
    // the path is replaced meanwhile.
    if (::fstat(file.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) throw FileError("not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw FileError(tooLarge(limit));

    // The file may grow while it is read, so the bound holds for the reading too.
    std::string text;
    std::array<char, chunkSize> chunk{};
    while (true) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        // A signal came before any byte did, so the read is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(errno);
        if (count == 0) return text;
        text.append(chunk.data(), static_cast<std::size_t>(count));
        // A size equal to the limit passes. The text never exceeds it by more than one chunk
        // before this throws.
        if (text.size() > limit) throw FileError(tooLarge(limit));
    }
}

}  // namespace orvanta
