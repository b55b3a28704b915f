// The integrated summary's wiring: each beamwidth from its plane and level,
// each phase fit bounded by its own plane's 10 dB angle, or 90 degrees.

#include "pattern/integrated_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "aperture/horn_pattern.hpp"
#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"

namespace pattern {
namespace {

// Radians to degrees. Every check below uses EXPECT_EQ, so each expected value must match the
// summary's value bit for bit, not merely come close.
constexpr double kDegrees = 180 / std::numbers::pi;

// This horn has ka = 10.6, and both of its planes fall past -10 dB, so every value in the summary
// exists.
TEST(IntegratedValuesTest, EachValueFromItsPlaneAndLevel) {
    const aperture::HornPattern horn(10.6, 0.21);
    const IntegratedValues values = integratedValues(horn);
    using farfield::Plane;
    // Dereferencing the two 10 dB crossings assumes this horn reaches them. Each crossing is
    // reused below as its own plane's phase-centre fit edge.
    const double e10 = *farfield::firstCrossing(horn, Plane::E, farfield::kTenthPower);
    const double h10 = *farfield::firstCrossing(horn, Plane::H, farfield::kTenthPower);
    // The beamwidth slots run 3 dB E, 3 dB H, 10 dB E, 10 dB H. Each width is twice the one-sided
    // crossing angle.
    EXPECT_EQ(values.beamwidthDeg[0], 2 * *farfield::firstCrossing(horn, Plane::E, farfield::kHalfPower) * kDegrees);
    EXPECT_EQ(values.beamwidthDeg[1], 2 * *farfield::firstCrossing(horn, Plane::H, farfield::kHalfPower) * kDegrees);
    EXPECT_EQ(values.beamwidthDeg[2], 2 * e10 * kDegrees);
    EXPECT_EQ(values.beamwidthDeg[3], 2 * h10 * kDegrees);
    // Each plane's phase centre is fitted out to that plane's 10 dB angle, never to the other
    // plane's angle.
    EXPECT_EQ(values.phaseCentre[0].wavelengths, farfield::phaseCentreWavelengths(horn, Plane::E, e10));
    EXPECT_EQ(values.phaseCentre[1].wavelengths, farfield::phaseCentreWavelengths(horn, Plane::H, h10));
    EXPECT_EQ(values.phaseCentre[0].fitEdgeDeg, e10 * kDegrees);
    EXPECT_EQ(values.phaseCentre[1].fitEdgeDeg, h10 * kDegrees);
    EXPECT_EQ(values.directivityDb, horn.directivityDb());
    const farfield::CrossPolarPeak peak = farfield::crossPolarPeak(horn);
    // The cross-polar peak is stored as power, so its level is 10 log10 of that power rather than
    // 20 log10.
    EXPECT_EQ(values.crossPolarPeakDb, 10 * std::log10(peak.power));
    EXPECT_EQ(values.crossPolarPeakAngleDeg, peak.theta * kDegrees);
}

TEST(IntegratedValuesTest, APlaneAboveMinus10dBTo90IsFittedTo90) {
    // ka = 1: the E plane never falls 10 dB in the forward hemisphere.
    const aperture::HornPattern horn(1.0, 0.01);
    const IntegratedValues values = integratedValues(horn);
    // EXPECT_FALSE means the 10 dB E slot is empty, not a width of zero.
    EXPECT_FALSE(values.beamwidthDeg[2]);
    // Without a 10 dB angle, the fit edge falls back to 90 degrees, which is passed to the fit as
    // pi/2 radians.
    EXPECT_EQ(values.phaseCentre[0].fitEdgeDeg, 90);
    EXPECT_EQ(values.phaseCentre[0].wavelengths,
              farfield::phaseCentreWavelengths(horn, farfield::Plane::E, std::numbers::pi / 2));
}

}  // namespace
}  // namespace pattern
