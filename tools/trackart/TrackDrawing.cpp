#include "trackart/TrackDrawing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>
#include <sstream>

#include "trackart/CentreLine.h"

namespace orvanta {
namespace {

constexpr double bedHalfWidth = 7;
constexpr double sleeperHalfLength = 5.6;
constexpr double sleeperPitch = 14.0 / 3;
/// The rails frame the switch arrow, which is 7 wide and lies beneath the track.
constexpr double railOffset = 3.3;
/// Rails run a little past a block's end, so that no hairline shows at a joint.
constexpr double railOverlap = 0.2;
constexpr double sampleSpacing = 1.5;
constexpr double pebbleSpacing = 2.5;

/// The unsteadiness of a hand. It is in the paths and not in a filter, because it has to die away
/// toward the ends of a block, where any other block may follow in any turn and mirror.
class Hand {
public:
    explicit Hand(const std::string& name) {
        std::seed_seq seed(name.begin(), name.end());
        random_.seed(seed);
    }

    /// Up to `reach` either way.
    double slip(double reach) {
        return (static_cast<double>(random_()) / std::mt19937::max() * 2 - 1) * reach;
    }

    /// A line `aside` the centre line that wavers by up to `reach`.
    std::vector<Vec2> trace(const CentreLine& line, double aside, double reach, double overlap) {
        constexpr double calmLength = 5;
        const double slowPhase = slip(std::numbers::pi);
        const double quickPhase = slip(std::numbers::pi);
        const int samples = static_cast<int>(std::ceil(line.length() / sampleSpacing));
        std::vector<Vec2> points;
        for (int i = 0; i <= samples; ++i) {
            const double along = (line.length() + 2 * overlap) * i / samples - overlap;
            const double freedom =
                std::clamp(std::min(along, line.length() - along) / calmLength, 0.0, 1.0);
            const double waver = 0.65 * std::sin(along * 0.21 + slowPhase) +
                                 0.35 * std::sin(along * 0.67 + quickPhase);
            points.push_back(line.at(along, aside + reach * freedom * waver));
        }
        return points;
    }

private:
    std::mt19937 random_;
};

std::string pathThrough(const std::vector<Vec2>& points) {
    std::ostringstream path;
    path << std::fixed << std::setprecision(2) << 'M';
    for (const Vec2 point : points) path << point.x << ',' << point.y << ' ';
    return path.str();
}

/// The ballast outside the rails.
std::string shoulders(const CentreLine& line, Hand& hand) {
    std::string path;
    for (const double side : {-1.0, 1.0}) {
        // Both run the same way round, so that where two overlap neither cuts a hole.
        std::vector<Vec2> outline = hand.trace(line, side * bedHalfWidth, 0.7, 0);
        std::vector<Vec2> back = hand.trace(line, side * railOffset, 0, 0);
        if (side < 0) outline.swap(back);
        outline.insert(outline.end(), back.rbegin(), back.rend());
        path += pathThrough(outline) + 'Z';
    }
    return path;
}

std::string pebbles(const CentreLine& line, Hand& hand) {
    std::string path;
    const int count = static_cast<int>(line.length() / pebbleSpacing);
    for (int i = 1; i < count; ++i) {
        const double along = i * pebbleSpacing + hand.slip(1);
        const double aside = (i % 2 == 0 ? 1 : -1) * (bedHalfWidth - 0.4 + hand.slip(1.1));
        path += pathThrough({line.at(along, aside), line.at(along + 0.2, aside)});
    }
    return path;
}

/// The parts outside the rails and between them.
struct Sleepers {
    std::string ends;
    std::string middles;
};

/// The first and the last lie half a pitch from the ends, which keeps the rhythm across a joint.
Sleepers sleepers(const CentreLine& line, Hand& hand) {
    Sleepers paths;
    const int count = static_cast<int>(std::lround(line.length() / sleeperPitch));
    for (int i = 0; i < count; ++i) {
        const double along = line.length() * (i + 0.5) / count + hand.slip(0.2);
        const double slant = hand.slip(0.05);
        const auto at = [&](double aside) { return line.at(along + slant * aside, aside); };
        paths.middles += pathThrough({at(-railOffset), at(railOffset)});
        for (const double side : {-1.0, 1.0}) {
            const double reach = sleeperHalfLength + hand.slip(0.4);
            paths.ends += pathThrough({at(side * railOffset), at(side * reach)});
        }
    }
    return paths;
}

std::string rails(const CentreLine& line, Hand& hand) {
    std::string path;
    for (const double aside : {-railOffset, railOffset}) {
        path += pathThrough(hand.trace(line, aside, 0.22, railOverlap));
    }
    return path;
}

}  // namespace

std::string drawTrack(const BlockProto& proto) {
    Hand hand(proto.name);
    std::string bedPath;
    std::string shoulderPath;
    std::string pebblePath;
    std::string railPath;
    Sleepers sleeperPaths;
    for (const CentreLine& line : CentreLine::allOf(proto)) {
        bedPath += pathThrough(hand.trace(line, 0, 0, 0));
        shoulderPath += shoulders(line, hand);
        pebblePath += pebbles(line, hand);
        railPath += rails(line, hand);
        const Sleepers more = sleepers(line, hand);
        sleeperPaths.ends += more.ends;
        sleeperPaths.middles += more.middles;
    }

    const Rect view = proto.bound.widened(bedHalfWidth + 2);
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" fill="none" viewBox=")" << view.x << ' '
        << view.y << ' ' << view.width << ' ' << view.height << "\">\n";
    const auto layer = [&](std::string_view style, const std::string& path) {
        svg << "<path " << style << " d=\"" << path << "\"/>\n";
    };
    // Whatever lies between the rails is thin, to let the switch arrow through.
    layer(R"*(stroke="var(--sleeper)" stroke-opacity=".09" stroke-width="6.6")*", bedPath);
    layer(R"*(fill="var(--sleeper)" fill-opacity=".23")*", shoulderPath);
    layer(
        R"*(stroke="var(--pencil)" stroke-opacity=".5" stroke-width=".6" stroke-linecap="round")*",
        pebblePath);
    layer(R"*(stroke="var(--sleeper)" stroke-opacity=".5" stroke-width="1.2")*",
          sleeperPaths.middles);
    layer(R"*(stroke="var(--sleeper)" stroke-width="1.7")*", sleeperPaths.ends);
    layer(R"*(stroke="var(--ink)" stroke-width="1.05" stroke-linejoin="round")*", railPath);
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace orvanta
