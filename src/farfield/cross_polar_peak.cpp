#include "farfield/cross_polar_peak.hpp"

#include <cmath>
#include <complex>
#include <numbers>

#include "farfield/level_crossing.hpp"
#include "numerics/golden_section.hpp"

namespace farfield {

static constexpr double kQuarterTurn = std::numbers::pi / 2;
static constexpr double kPeakScanU = 0.05;
// The bracket's width at which the power no longer changes to rounding:
// near a maximum it moves with the square of the distance.
static constexpr double kPeakWidth = 1e-9;

CrossPolarPeak crossPolarPeak(const Pattern& pattern) {
    auto power = [&](double theta) { return std::norm(pattern.at(theta).cross); };
    const int steps = scanSteps(pattern.scanScale(), kPeakScanU);
    // The scan's samples, the last one pi/2 exactly.
    auto angle = [&](int k) { return kQuarterTurn * (static_cast<double>(k) / steps); };
    int best = 0;
    double bestPower = power(0);
    for (int k = 1; k <= steps; ++k) {
        const double p = power(angle(k));
        if (p > bestPower) {
            best = k;
            bestPower = p;
        }
    }
    CrossPolarPeak peak{bestPower, angle(best)};
    const numerics::Maximum refined = numerics::goldenSectionMaximum(
        power, angle(best > 0 ? best - 1 : 0), angle(best < steps ? best + 1 : steps), kPeakWidth);
    if (refined.value > peak.power) peak = {refined.value, refined.x};
    return peak;
}

}  // namespace farfield
