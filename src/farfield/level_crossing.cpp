#include "farfield/level_crossing.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace farfield {

static constexpr double kQuarterTurn = std::numbers::pi / 2;
// 900 steps of 0.1 degree: small horns still get a fine scan in theta.
static constexpr int kFewestScanSteps = 900;

int scanSteps(double scanScale, double uStep) {
    // du/dtheta = kR cos(theta) <= kR.
    return std::max(kFewestScanSteps, static_cast<int>(std::ceil(kQuarterTurn * scanScale / uStep)));
}

std::optional<double> firstCrossing(const Pattern& pattern, Plane plane, double level) {
    auto power = [&](double theta) { return std::norm(pattern.copolar(plane, theta)); };
    return firstFall(power, level, kQuarterTurn, scanSteps(pattern.scanScale(), kCrossingScanU));
}

}  // namespace farfield
