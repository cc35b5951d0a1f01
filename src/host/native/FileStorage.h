#pragma once

#include <filesystem>
#include <utility>

#include "runtime/platform/Storage.h"

namespace orvanta {

/// Keeps each text in a file "<name>.json" of one folder, which is made on the first write. No name
/// leads out of the folder, and a crash during a write leaves the old text and a draft, which the
/// next write clears away. Only a regular file of at most 1 MiB is read; a text set aside is kept
/// as "<name>.damaged.json".
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name) override;
    [[nodiscard]] std::string placeOf(const std::string& name) const override;

private:
    /// With ".json" or another ending.
    [[nodiscard]] std::filesystem::path pathOf(const std::string& name,
                                               std::string_view ending = ".json") const;

    std::filesystem::path folder_;
};

}  // namespace orvanta
