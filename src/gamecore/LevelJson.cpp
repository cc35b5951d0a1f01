/*
 * Converts level records and markers to JSON and reads layouts back from it. Two tables tie JSON
 * keys to marker members, and both directions loop over them, so the names cannot drift apart.
 * Reading goes from the parsed text through the list reader to one reader per item, and a failure
 * at any depth leaves as `std::invalid_argument`.
 */
#include "gamecore/LevelJson.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta {

namespace {

using nlohmann::json;

// Pairs a key with a pointer to member, so that one loop can read or write every field of type T.
template <class T>
struct MarkerField {
    const char* name;
    T LevelMarker::*member;
};

// The size is written out and must grow with the rows. If it were larger than their number, the
// loops would meet null names and members.
constexpr std::array<MarkerField<bool>, 11> markerFlags{{
    {"spawn", &LevelMarker::spawn},
    {"start", &LevelMarker::start},
    {"startDir", &LevelMarker::startDir},
    {"normSpd", &LevelMarker::normSpd},
    {"halfSpd", &LevelMarker::halfSpd},
    {"zeroSpd", &LevelMarker::zeroSpd},
    {"isSwitch", &LevelMarker::isSwitch},
    {"turnSwitch", &LevelMarker::turnSwitch},
    {"hideSwitch", &LevelMarker::hideSwitch},
    {"turnBack", &LevelMarker::turnBack},
    {"closed", &LevelMarker::closed},
}};

constexpr std::array<MarkerField<int>, 5> markerNumbers{{
    {"spawnMinDist", &LevelMarker::spawnMinDist},
    {"spawnMaxDist", &LevelMarker::spawnMaxDist},
    {"spawnMinLen", &LevelMarker::spawnMinLen},
    {"spawnMaxLen", &LevelMarker::spawnMaxLen},
    {"startLen", &LevelMarker::startLen},
}};

// Unlike a marker, a block is written with all its fields, defaults included.
json blockToJson(const LevelBlock& block) {
    return {{"name", block.name}, {"type", toText(block.type)}, {"x", block.x},
            {"y", block.y},       {"rotation", block.rotation}, {"sx", block.sx},
            {"sy", block.sy}};
}

// Compares against `toText`, so reading accepts just the spelling that writing produces, and only
// for the values passed in. The match is case-sensitive.
template <class Enum>
Enum fromText(const std::string& text, std::initializer_list<Enum> values) {
    for (const Enum value : values) {
        if (toText(value) == text) return value;
    }
    throw std::invalid_argument("a level holds the unknown word " + text);
}

/// A key that is absent, null, false, 0 or the empty text is not set.
bool isSet(const json& source, const char* name) {
    const auto value = source.find(name);
    if (value == source.end() || value->is_null()) return false;
    if (value->is_string()) return !value->get_ref<const std::string&>().empty();
    // The library compares numbers by value, so 0.0 is unset as well. An array or object equals
    // neither false nor 0 and counts as set, even when it has no elements.
    return *value != false && *value != 0;
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. As 0 is not set, it too yields
// `whenUnset`, so a block with "sx": 0 gets 1. A text that is not empty throws.
int wholeNumber(const json& source, const char* name, int whenUnset = 0) {
    if (!isSet(source, name)) return whenUnset;
    const double number = source.at(name).get<double>();
    // Must come before the cast, since converting a double beyond the range of int is undefined.
    // The bound is symmetric, so the lowest int is refused too.
    if (std::abs(number) > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(std::string(name) + " is out of range");
    }
    return static_cast<int>(number);
}

// A block needs its name and type, and `at` throws without them. For x, y and rotation only an
// absent key gives the default; a null there throws.
LevelBlock readBlock(const json& source) {
    return {.name = source.at("name").get<std::string>(),
            .type = fromText(source.at("type").get<std::string>(),
                             {BlockType::track, BlockType::object}),
            .x = source.value("x", 0.0),
            .y = source.value("y", 0.0),
            .rotation = source.value("rotation", 0.0),
            .sx = wholeNumber(source, "sx", 1),
            .sy = wholeNumber(source, "sy", 1)};
}

LevelMarker readMarker(const json& source) {
    LevelMarker marker{.x = source.value("x", 0.0), .y = source.value("y", 0.0)};
    // Only emptiness matters here, so even the text "false" sets a flag.
    for (const auto& flag : markerFlags) marker.*flag.member = isSet(source, flag.name);
    for (const auto& number : markerNumbers) {
        marker.*number.member = wholeNumber(source, number.name);
    }
    // Left unset, `spd` stays an empty optional, which differs from the setting `zero`.
    if (isSet(source, "spd")) {
        marker.spd = fromText(source.at("spd").get<std::string>(),
                              {SpeedSetting::norm, SpeedSetting::half, SpeedSetting::zero});
    }
    return marker;
}

// Keeps the order of the source. A bare number or a text in place of the list is walked as a
// single item, and the item reader then throws because it is no object.
template <class Item>
std::vector<Item> readList(const json& source, const char* name, Item (*read)(const json&)) {
    std::vector<Item> items;
    if (!isSet(source, name)) return items;
    for (const json& item : source.at(name)) items.push_back(read(item));
    return items;
}

}  // namespace

// What is left out here reads back as the same false, 0 or empty value.
json toJson(const LevelMarker& marker) {
    json result{{"x", marker.x}, {"y", marker.y}};
    for (const auto& flag : markerFlags) {
        if (marker.*flag.member) result[flag.name] = true;
    }
    for (const auto& number : markerNumbers) {
        if (marker.*number.member != 0) result[number.name] = marker.*number.member;
    }
    if (marker.spd) result["spd"] = toText(*marker.spd);
    return result;
}

json toJson(const LevelRecord& record) {
    json result{{"totalTrains", record.totalTrains}};
    if (record.airplane) result["airplane"] = toText(*record.airplane);
    if (record.bestScore != 0) result["bestScore"] = record.bestScore;
    if (record.played) result["played"] = true;
    if (record.data) {
        // Both arrays are created first, so an empty layout still has its two keys. The reference
        // into `result` holds because nothing more is added to `result` itself.
        json& data = result["data"] = {{"blocks", json::array()}, {"markers", json::array()}};
        for (const LevelBlock& block : record.data->blocks)
            data["blocks"].push_back(blockToJson(block));
        for (const LevelMarker& marker : record.data->markers)
            data["markers"].push_back(toJson(marker));
    }
    return result;
}

// Library errors are rethrown as `std::invalid_argument`, so callers need to catch one type. Those
// thrown by the readers above pass through unchanged.
LevelLayout parseLevelLayout(std::string_view text) {
    try {
        const json source = json::parse(text);
        if (!source.is_object()) throw std::invalid_argument("a layout must be an object");
        return {.blocks = readList(source, "blocks", readBlock),
                .markers = readList(source, "markers", readMarker)};
    } catch (const json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace orvanta
