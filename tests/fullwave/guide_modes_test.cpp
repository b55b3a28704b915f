// The feed guide's modes: the band in which TE11 alone propagates, against
// the zeros of the C library's Bessel functions, and the line for a run
// with a frequency outside it.

#include "fullwave/guide_modes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fullwave/body_checks.hpp"

namespace {

using namespace fullwave;
using namespace fullwave::testing;

constexpr double kC = 299792458;  // m/s

double kaAt(double frequencyGHz, double radius) { return 2 * std::numbers::pi * frequencyGHz * 1e9 * radius / kC; }

TEST(GuideModes, TheBandEdgesAreTheZerosOfJ1PrimeAndJ1) {
    for (const double radius : {0.0125, 0.0254, 0.3}) {
        SCOPED_TRACE(radius);
        const SingleModeBand band = singleModeBand(radius);
        const double te = kaAt(band.lowestGHz, radius), tm = kaAt(band.highestGHz, radius);
        // J1'(x) = J0(x) - J1(x) / x; both zeros are simple, so a value of
        // 1e-15 means x is right to about that.
        EXPECT_NEAR(::j0(te) - ::j1(te) / te, 0, 1e-15);
        EXPECT_NEAR(::j1(tm), 0, 1e-15);
        // And they are the first: no sign change of either below them.
        for (double x = 0.01; x < te; x += 0.01) EXPECT_GT(::j0(x) - ::j1(x) / x, 0) << x;
        for (double x = 0.01; x < tm; x += 0.01) EXPECT_GT(::j1(x), 0) << x;
    }
}

TEST(GuideModes, AcceptsARunInsideTheBand) {
    const FeedGuide validation{0.0125, -0.133, -0.103};
    const SingleModeBand band = singleModeBand(validation.radius);
    EXPECT_NEAR(band.lowestGHz, 7.02794, 1e-5);
    EXPECT_NEAR(band.highestGHz, 14.6259, 1e-4);
    const std::vector<double> run{7.03, 8, 10, 12, 14.62};
    EXPECT_FALSE(checkGuideModes(validation, run, kMm).has_value());
    EXPECT_FALSE(checkGuideModes(validation, {}, kMm).has_value());
}

struct OutOfBand {
    const char* name;
    std::vector<double> frequenciesGHz;
    std::string message;
};

TEST(GuideModes, RefusesTheFirstFrequencyOutsideTheBand) {
    const FeedGuide guide{0.0125, -0.133, -0.103};
    const std::string tail = "; it carries TE11 alone from 7.02794 to 14.6259 GHz";
    const OutOfBand cases[] = {
        {"below TE11's cut-off", {10, 6, 20},
         "the feed guide of radius 1.25 cm carries no TE11 at 6 GHz: k a_w = 1.57188, at or below TE11's cut-off "
         "1.84118" + tail},
        {"above TM11's cut-off", {10, 15},
         "the feed guide of radius 1.25 cm carries TM11 beside TE11 at 15 GHz: k a_w = 3.92971, at or above TM11's "
         "cut-off 3.83171" + tail},
    };
    for (const OutOfBand& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = checkGuideModes(guide, c.frequenciesGHz, kCm);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->line, c.message);
    }
}

}  // namespace
