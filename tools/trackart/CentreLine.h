#pragma once

#include <vector>

#include "trackmodel/BlockProto.h"

namespace orvanta {

/// One run of track through a block, from a connect point to a connect point.
class CentreLine {
public:
    explicit CentreLine(std::vector<Vec2> points);

    [[nodiscard]] static std::vector<CentreLine> allOf(const BlockProto& proto);

    [[nodiscard]] double length() const { return distances_.back(); }
    /// The place `along` the line and `aside` to the right of it. Goes on straight past the ends.
    [[nodiscard]] Vec2 at(double along, double aside) const;

private:
    std::vector<Vec2> points_;
    std::vector<Vec2> directions_;
    std::vector<double> distances_;
};

}  // namespace orvanta
