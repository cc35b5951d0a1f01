#include "drive/driver/DriveFlags.h"

#include <limits>

#include "drive/driver/Words.h"

namespace orvanta {
namespace {

Vec2 parseSize(std::string_view text) {
    constexpr int longestSide = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw UsageError("bad size: " + std::string(text));
    return {1.0 * parseNumber(text.substr(0, cross), 1, longestSide),
            1.0 * parseNumber(text.substr(cross + 1), 1, longestSide)};
}

}  // namespace

DriveFlags DriveFlags::parse(std::span<char*> arguments) {
    DriveFlags flags;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string flag = arguments[i];
        const auto value = [&]() -> std::string_view {
            if (++i == arguments.size()) throw UsageError(flag + " needs a value");
            return arguments[i];
        };
        if (flag == "--seed") {
            flags.host.seed =
                parseNumber<std::uint64_t>(value(), 0, std::numeric_limits<std::uint64_t>::max());
        } else if (flag == "--size") {
            flags.host.outputSize = parseSize(value());
        } else if (flag == "--store") {
            flags.host.storeFolder = value();
        } else if (flag == "--second-game") {
            flags.secondGame = true;
        } else if (flag == "--help") {
            flags.help = true;
        } else {
            throw UsageError("unknown flag: " + flag);
        }
    }
    return flags;
}

}  // namespace orvanta
