#include "farfield/polar_cut.hpp"

#include <cmath>
#include <numbers>

namespace farfield {

static constexpr double kRadiansPerDegree = std::numbers::pi / 180;
static constexpr double kQuarterTurnDeg = 90;

Azimuth azimuthDeg(double phiDeg) {
    // phi = 90 q + r, |r| <= 45. 90 q is exact, and so is the difference:
    // for q != 0, phi and 90 q lie within a factor 2 of each other.
    const double quarters = std::round(phiDeg / kQuarterTurnDeg);
    const double r = (phiDeg - quarters * kQuarterTurnDeg) * kRadiansPerDegree;
    const double c = std::cos(r), s = std::sin(r);
    switch (static_cast<int>(std::fmod(quarters, 4) + 4) % 4) {
    case 0: return {c, s};
    case 1: return {-s, c};
    case 2: return {-c, -s};
    default: return {s, -c};
    }
}

Ludwig3 ludwig3(const FarField& field, Azimuth phi) {
    return {field.e * (phi.sin * phi.sin) + field.h * (phi.cos * phi.cos), field.cross * (2 * phi.sin * phi.cos)};
}

Ludwig3 polarCutPoint(const Pattern& pattern, double thetaDeg, double phiDeg, double originWavelengths) {
    const double theta = std::abs(thetaDeg) / 180 * std::numbers::pi;
    const Ludwig3 fields = ludwig3(pattern.at(theta), azimuthDeg(thetaDeg < 0 ? phiDeg + 180 : phiDeg));
    if (originWavelengths == 0) return fields;  // the aperture centre: the model's own phases, bit for bit
    const double half = std::sin(theta / 2);  // 1 - cos theta = 2 sin^2(theta / 2), without cancelling
    const std::complex<double> shift = std::polar(1.0, -2 * std::numbers::pi * originWavelengths * 2 * half * half);
    return {fields.co * shift, fields.cross * shift};
}

}  // namespace farfield
