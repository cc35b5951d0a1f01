#pragma once

#include <filesystem>
#include <utility>

#include "runtime/platform/Storage.h"

namespace orvanta {

/// Keeps each text in a file "<name>.json" of one folder, which is made on the first write. No name
/// leads out of the folder, and a crash during a write leaves the old text and a draft, which the
/// next write clears away.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

private:
    [[nodiscard]] std::filesystem::path pathOf(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace orvanta
