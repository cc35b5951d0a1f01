/*
 * Keeps named values in memory and moves them to and from one JSON text in Storage. Construction
 * and reload() fill values_ through readStored(), get() and set() touch only memory, and save()
 * writes the whole map. The two damage flags link reading to saving: a text that could not be used
 * is set aside before it is overwritten.
 */
#include "runtime/store/LocalStore.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace orvanta {

using Json = nlohmann::json;

LocalStore::LocalStore(Storage& storage, Log& log, std::string name)
    : storage_(storage), log_(log), name_(std::move(name)) {
    readStored();
}

void LocalStore::reload() {
    values_.clear();
    damaged_ = false;
    readStored();
    // Cleared only after a sound read, so that repeated reloads of the same damage log it once.
    if (!damaged_) damageLogged_ = false;
}

void LocalStore::readStored() {
    std::optional<std::string> text;
    try {
        text = storage_.read(name_);
    } catch (const StorageError& error) {
        reportDamage(error.what());
        return;
    }
    // A store that does not exist yet is empty, not damaged.
    if (!text) return;
    // With exceptions off, a syntax error yields a discarded value, which fails the object test
    // below.
    const Json stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        reportDamage("not a JSON object");
        return;
    }
    // Nulls, arrays and nested objects match none of the tests, so they are skipped and the next
    // save drops them. Integers become doubles.
    for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number()) values_[key] = value.get<double>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

void LocalStore::reportDamage(const std::string& reason) {
    damaged_ = true;
    if (std::exchange(damageLogged_, true)) return;
    log_.write(storage_.placeOf(name_) + " cannot be used (" + reason +
               "), and is set aside before the next save");
}

std::optional<LocalStore::Value> LocalStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<double> LocalStore::number(std::string_view key) const {
    const std::optional<Value> value = get(key);
    // There is no conversion: a stored true or "5" is not a number here.
    if (!value || !std::holds_alternative<double>(*value)) return std::nullopt;
    return std::get<double>(*value);
}

void LocalStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
}

bool LocalStore::save() {
    if (damaged_ && !storage_.setAside(name_)) return false;
    // The old text is out of the way by now, so a later save need not set it aside again, even if
    // the write below fails.
    damaged_ = damageLogged_ = false;
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 in a string is replaced; by default dump() would throw on it.
    return storage_.write(name_, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orvanta
