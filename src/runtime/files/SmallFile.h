#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvanta {

/// A file is there but cannot be read. The message says why, without naming the file.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole of a regular file of at most `limit` bytes, once links are followed. None when
/// nothing stands at that path. Throws `FileError` for a file that is larger or cannot be read,
/// and for whatever else stands there, such as a folder, a device or a pipe, which it never waits
/// for.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace orvanta
