#pragma once

#include <utility>
#include <vector>

namespace orvanta::synth {

/// A value that moves in straight lines from point to point, and rests before and after them.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    /// Takes at least one point, in rising order of time.
    explicit Curve(std::vector<Point> points) : points_(std::move(points)) {}

    double at(double time) const;

private:
    std::vector<Point> points_;
};

}  // namespace orvanta::synth
