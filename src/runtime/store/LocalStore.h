#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/platform/Log.h"
#include "runtime/platform/Storage.h"

namespace orvanta {

/// Named values that last between runs, kept as one JSON object. A damaged store reads as empty:
/// the log names it, and the first save sets it aside before it writes.
class LocalStore {
public:
    using Value = std::variant<bool, double, std::string>;

    /// Reads the store.
    LocalStore(Storage& storage, Log& log, std::string name);

    /// Reads the store again, in place of the values held. The log names damage once for as long
    /// as it lasts, that is until a save sets it aside or the store is found sound.
    void reload();

    [[nodiscard]] std::optional<Value> get(std::string_view key) const;
    /// None when the value is absent or not a number.
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    void set(const std::string& key, Value value);
    /// Makes the values durable, and answers whether that worked. It writes nothing while a damaged
    /// store cannot be set aside.
    bool save();

private:
    void readStored();
    void reportDamage(const std::string& reason);

    Storage& storage_;
    Log& log_;
    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
    /// There is a text that was not read, which a save would lose.
    bool damaged_ = false;
    /// The log has named the damage.
    bool damageLogged_ = false;
};

}  // namespace orvanta
