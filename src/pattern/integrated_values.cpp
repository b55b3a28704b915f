/*
 * Reduces one far-field pattern to its summary figures. The four first crossings are kept as
 * half-angles in radians so the two 10 dB ones can bound the E and H phase-centre fits. Each
 * beamwidth is twice its half-angle in degrees, so 0.2 rad gives about 22.92 deg.
 */
#include "pattern/integrated_values.hpp"

#include <cmath>
#include <numbers>

#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "pattern/beamwidths.hpp"

namespace pattern {

static constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
static constexpr double kQuarterTurn = std::numbers::pi / 2;

static PhaseCentre phaseCentre(const farfield::Pattern& pattern, farfield::Plane plane,
                               const std::optional<double>& tenDbHalfAngle) {
    // Where the plane stays above -10 dB up to 90 degrees, the fit runs to 90.
    const double edge = tenDbHalfAngle.value_or(kQuarterTurn);
    return {farfield::phaseCentreWavelengths(pattern, plane, edge), edge * kDegreesPerRadian};
}

IntegratedValues integratedValues(const farfield::Pattern& pattern) {
    // The values are value-initialised, so any beamwidth whose level is never crossed stays empty.
    IntegratedValues values{};
    values.directivityDb = pattern.directivityDb();
    std::optional<double> halfAngle[4];
    for (int n = 0; n < 4; ++n) {
        halfAngle[n] = farfield::firstCrossing(pattern, kBeamwidths[n].plane, kBeamwidths[n].power);
        if (halfAngle[n]) values.beamwidthDeg[n] = 2 * *halfAngle[n] * kDegreesPerRadian;
    }
    values.phaseCentre[0] = phaseCentre(pattern, farfield::Plane::E, halfAngle[kTenDbE]);
    values.phaseCentre[1] = phaseCentre(pattern, farfield::Plane::H, halfAngle[kTenDbH]);
    const farfield::CrossPolarPeak peak = farfield::crossPolarPeak(pattern);
    // For example, a peak power of 0.001 relative to the on-axis co-polar power gives -30 dB.
    values.crossPolarPeakDb = 10 * std::log10(peak.power);
    values.crossPolarPeakAngleDeg = peak.theta * kDegreesPerRadian;
    return values;
}

}  // namespace pattern
