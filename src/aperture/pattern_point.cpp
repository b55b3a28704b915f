/*
 * Finds the first u at which one plane's power, relative to the on-axis power from A(0), falls to
 * the given level. firstFall does the search, scanning up to uMax with steps set by
 * kCrossingScanU.
 */
#include "aperture/pattern_point.hpp"

#include <cmath>
#include <complex>

#include "farfield/level_crossing.hpp"

namespace aperture {

std::optional<double> patternPoint(const PatternSeries& series, farfield::Plane plane, double level, double uMax) {
    const double onAxis = std::norm(series.at(0).a);
    auto power = [&](double u) { return std::norm(planeIntegral(series.at(u), plane)) / onAxis; };
    return farfield::firstFall(power, level, uMax, static_cast<int>(std::ceil(uMax / farfield::kCrossingScanU)));
}

}  // namespace aperture
