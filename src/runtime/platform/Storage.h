#pragma once

#include <optional>
#include <string>

namespace orvanta {

/// Named texts that last between runs.
class Storage {
public:
    virtual ~Storage() = default;

    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the text whole or not at all, and answers which.
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

}  // namespace orvanta
