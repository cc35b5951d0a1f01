#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace orvanta {

/// A stored text is there but cannot be read. The message says why.
class StorageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Named texts that last between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// None when there is no such text. Throws `StorageError` when there is one that cannot be
    /// read.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the text whole or not at all, and answers which.
    virtual bool write(const std::string& name, const std::string& text) = 0;
    /// Moves a text that is of no use to the game out of the way of the next write, to a place
    /// whose name says that it is damaged, so that a person can still look into it. Only the
    /// latest text so set aside is kept. Answers whether the text is out of the way.
    virtual bool setAside(const std::string& name) = 0;
    /// Where the text of that name is kept, for a message.
    [[nodiscard]] virtual std::string placeOf(const std::string& name) const = 0;
};

}  // namespace orvanta
