#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/platform/Storage.h"

namespace orvanta {

/// Named values that last between runs, kept as one JSON object. A damaged store reads as empty.
class LocalStore {
public:
    using Value = std::variant<bool, double, std::string>;

    LocalStore(Storage& storage, std::string name);

    [[nodiscard]] std::optional<Value> get(std::string_view key) const;
    /// None when the value is absent or not a number.
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    void set(const std::string& key, Value value);
    /// Makes the values durable, and answers whether that worked.
    bool save();

private:
    Storage& storage_;
    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace orvanta
