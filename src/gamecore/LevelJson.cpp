#include "gamecore/LevelJson.h"

#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace orvanta {

namespace {

using nlohmann::json;

template <class T>
struct MarkerField {
    const char* name;
    T LevelMarker::*member;
};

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

json blockToJson(const LevelBlock& block) {
    return {{"name", block.name}, {"type", toText(block.type)}, {"x", block.x},
            {"y", block.y},       {"rotation", block.rotation}, {"sx", block.sx},
            {"sy", block.sy}};
}

template <class Enum>
Enum fromText(const std::string& text, std::initializer_list<Enum> values) {
    for (const Enum value : values) {
        if (toText(value) == text) return value;
    }
    throw std::invalid_argument("a level holds the unknown word " + text);
}

LevelBlock readBlock(const json& source) {
    return {.name = source.at("name").get<std::string>(),
            .type = fromText(source.at("type").get<std::string>(),
                             {BlockType::track, BlockType::object}),
            .x = source.value("x", 0.0),
            .y = source.value("y", 0.0),
            .rotation = source.value("rotation", 0.0),
            .sx = source.value("sx", 1),
            .sy = source.value("sy", 1)};
}

LevelMarker readMarker(const json& source) {
    LevelMarker marker{.x = source.value("x", 0.0), .y = source.value("y", 0.0)};
    // Read as numbers, true and false count as 1 and 0.
    for (const auto& flag : markerFlags) marker.*flag.member = source.value(flag.name, 0) != 0;
    for (const auto& number : markerNumbers) marker.*number.member = source.value(number.name, 0);
    if (source.contains("spd")) {
        marker.spd = fromText(source.at("spd").get<std::string>(),
                              {SpeedSetting::norm, SpeedSetting::half, SpeedSetting::zero});
    }
    return marker;
}

}  // namespace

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
        json& data = result["data"] = {{"blocks", json::array()}, {"markers", json::array()}};
        for (const LevelBlock& block : record.data->blocks)
            data["blocks"].push_back(blockToJson(block));
        for (const LevelMarker& marker : record.data->markers)
            data["markers"].push_back(toJson(marker));
    }
    return result;
}

LevelLayout parseLevelLayout(std::string_view text) {
    try {
        const json source = json::parse(text);
        LevelLayout layout;
        for (const json& block : source.at("blocks")) layout.blocks.push_back(readBlock(block));
        for (const json& marker : source.at("markers"))
            layout.markers.push_back(readMarker(marker));
        return layout;
    } catch (const json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace orvanta
