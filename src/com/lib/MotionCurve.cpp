/*
 * Reads a motion curve from JSON into plain structs. `parseMotionCurve` parses the text and hands
 * the root to `readCurve`, which builds the lists of keys and channels through `readList`. Fields
 * fetched with `field` may be absent or null, while those fetched with `at` are required.
 */
#include "com/lib/MotionCurve.h"

#include <nlohmann/json.hpp>

namespace orvanta {

namespace {

using Json = nlohmann::json;

/// Null stands for a field that is absent.
const Json& field(const Json& object, const char* name) {
    // Static, so that the returned reference stays valid after the call.
    static const Json absent;
    const auto found = object.find(name);
    return found != object.end() ? *found : absent;
}

template <class Read>
auto readList(const Json& list, Read read) {
    std::vector<decltype(read(list))> items;
    if (list.is_null()) return items;
    // `get_ref` throws unless the value is an array; a plain loop over the value would also accept
    // an object or a single number.
    for (const Json& item : list.get_ref<const Json::array_t&>()) items.push_back(read(item));
    return items;
}

Vec2 readPoint(const Json& point) {
    return {point.at("x").get<double>(), point.at("y").get<double>()};
}

CurveKey readKey(const Json& key) {
    return {readPoint(key.at("pos")), readPoint(key.at("c1")), readPoint(key.at("c2"))};
}

CurveChannel readChannel(const Json& channel) {
    CurveChannel result;
    result.name = channel.at("name").get<std::string>();
    result.yFactor = channel.at("yFactor").get<double>();
    result.keys =
        readList(field(channel, "keys"), [](const Json& key) { return readPoint(key.at("pos")); });
    return result;
}

MotionCurve readCurve(const Json& record) {
    // Without this test an array such as [] would pass as an empty curve, since `find` finds
    // nothing in a non-object.
    if (!record.is_object()) throw CurveError("bad motion curve: not an object");
    MotionCurve curve;
    if (const Json& cid = field(record, "cid"); !cid.is_null()) {
        // A numeric id is kept as its text, so 12 becomes "12".
        curve.cid = cid.is_number() ? cid.dump() : cid.get<std::string>();
    }
    if (const Json& duration = field(record, "duration"); !duration.is_null()) {
        curve.duration = duration.get<double>();
    }
    curve.keys = readList(field(record, "keys"), readKey);
    curve.chns = readList(field(record, "chns"), readChannel);
    return curve;
}

}  // namespace

MotionCurve parseMotionCurve(std::string_view json) {
    try {
        return readCurve(Json::parse(json));
    } catch (const Json::exception& error) {
        throw CurveError(std::string("bad motion curve: ") + error.what());
    }
}

}  // namespace orvanta
