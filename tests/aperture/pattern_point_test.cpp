// The pattern points of the tables: where the bare radial integrals of
// in-phase apertures, whose patterns have closed forms, fall to a level.

#include <gtest/gtest.h>

#include <cmath>

#include "aperture/aperture_field.hpp"
#include "aperture/pattern_point.hpp"
#include "aperture/pattern_series.hpp"
#include "aperture/slow_reference.hpp"
#include "farfield/level_crossing.hpp"

namespace {

using farfield::Plane;

// Each crossing is in u = ka sin theta, with no Huygens factor, and the reference is a bisection
// of the squared closed form inside a bracket that holds one fall through the level, such as 1 to
// 2 for the 3 dB E point.
TEST(PatternPoint, InPhasePointsMatchTheClosedForms) {
    const double uMax = 20;
    // In phase (S = 0), sampled up to uMax = 20, so every expected point below 4 lies inside the
    // series.
    const aperture::PatternSeries series(aperture::sampleAperture(0, aperture::radialNodes(uMax, 0)), uMax);
    auto e = [](double u) { return std::pow(slow::inPhaseE(u), 2); };
    auto h = [](double u) { return std::pow(slow::inPhaseH(u), 2); };
    const struct {
        const char* name;
        Plane plane;
        double level, closedForm;
    } cases[] = {
        {"3 dB E", Plane::E, farfield::kHalfPower, slow::bisect(e, 0.5, 1, 2)},
        {"3 dB H", Plane::H, farfield::kHalfPower, slow::bisect(h, 0.5, 1.5, 2.5)},
        {"10 dB E", Plane::E, farfield::kTenthPower, slow::bisect(e, 0.1, 2, 3.5)},
        {"10 dB H", Plane::H, farfield::kTenthPower, slow::bisect(h, 0.1, 3, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(*aperture::patternPoint(series, c.plane, c.level, uMax), c.closedForm, 1e-12) << c.name;
    }
}

// The E-plane first null is near u = 3.83, beyond uMax = 3, so 2 J1(u) / u stays well above the
// power 1e-9 on [0, 3] and no point exists.
TEST(PatternPoint, NothingWhenThePowerNeverFallsThatFar) {
    const double uMax = 3;
    const aperture::PatternSeries series(aperture::sampleAperture(0, aperture::radialNodes(uMax, 0)), uMax);
    EXPECT_FALSE(aperture::patternPoint(series, Plane::E, 1e-9, uMax));
}

}  // namespace
