// Golden-section search: where it finds a maximum, and that it stops.

#include "numerics/golden_section.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GoldenSection, FindsTheTopOfASmoothHump) {
    // cos has its maximum at 0; sqrt of the rounding of its top is 1.5e-8.
    const numerics::Maximum top = numerics::goldenSectionMaximum([](double x) { return std::cos(x - 0.3); }, -1, 2, 1e-9);
    EXPECT_NEAR(top.x, 0.3, 3e-8);
    EXPECT_EQ(top.value, std::cos(top.x - 0.3));
}

TEST(GoldenSection, AMaximumAtAnEndIsApproachedButNeverEvaluated) {
    int calls = 0;
    const numerics::Maximum top = numerics::goldenSectionMaximum(
        [&](double x) {
            ++calls;
            EXPECT_LT(x, 1.0);
            return x;
        },
        0, 1, 1e-6);
    EXPECT_GT(top.x, 1 - 1e-6);
    // log(1e6) / log(1.618) = 28.7 narrowings, plus the first two points.
    EXPECT_LE(calls, 32);
}

TEST(GoldenSection, AWidthBelowRoundingStillEnds) {
    const numerics::Maximum top = numerics::goldenSectionMaximum([](double x) { return -(x - 1) * (x - 1); }, 0.5, 1.5, 0);
    EXPECT_NEAR(top.x, 1, 1e-7);
}

}  // namespace
