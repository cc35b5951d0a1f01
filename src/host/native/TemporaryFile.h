#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvanta {

/// A file under a fresh name that only this user can read. It is deleted with this object.
class TemporaryFile {
public:
    /// Named `stem`, some random letters and `extension`, with the text safely on the disk. None
    /// when that fails.
    static std::optional<TemporaryFile> create(const std::filesystem::path& stem,
                                               std::string_view extension, std::string_view text);
    /// Deletes all files so named, such as a process that was killed leaves behind.
    static void removeLeftovers(const std::filesystem::path& stem, std::string_view extension);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Makes it take the place of another file of its folder, in one step and for good.
    bool replace(const std::filesystem::path& target);

private:
    explicit TemporaryFile(std::filesystem::path path);

    std::filesystem::path path_;
};

}  // namespace orvanta
