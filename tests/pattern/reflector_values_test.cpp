// The reflectors of one pattern: a row per value, the best row, and the
// optimum between its neighbours, on a feed whose aperture efficiency
// has a closed form.

#include "pattern/reflector_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "farfield/feed_patterns.hpp"
#include "numerics/golden_section.hpp"

namespace pattern {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A = B = cos^2 theta: eta = 10 cot^2(theta0/2) J_2^2, J_2 = int_c0^1 c^2/(1 + c) dc
// = (1 - c0^2)/2 - (1 - c0) + ln(2 / (1 + c0)).
double cosineSquaredEfficiency(double edge) {
    const double c = std::cos(edge);
    const double j = (1 - c * c) / 2 - (1 - c) + std::log(2 / (1 + c));
    return 10 * j * j / std::pow(std::tan(edge / 2), 2);
}

TEST(ReflectorValuesTest, AScanNamesItsBestRowAndTheOptimumBetweenItsNeighbours) {
    const feed::CosinePower pattern(2, 2);
    const numerics::Maximum expected =
        numerics::goldenSectionMaximum(cosineSquaredEfficiency, 10 * kDegree, 89 * kDegree, 1e-10);
    const ReflectorValues values = reflectorValues(pattern, {EdgeForm::angle, "40:80:5", true, 40, 80, 5});
    ASSERT_EQ(values.rows.size(), 9u);
    for (std::size_t k = 0; k < values.rows.size(); ++k) {
        EXPECT_NEAR(values.rows[k].edgeAngle, (40 + 5.0 * k) * kDegree, 1e-15);
        EXPECT_NEAR(values.rows[k].aperture(), cosineSquaredEfficiency(values.rows[k].edgeAngle), 1e-10);
    }
    // The optimum, 53.3 degrees, lies between the rows of 50 and 55, nearer 55.
    EXPECT_NEAR(expected.x / kDegree, 53.3, 0.01);
    EXPECT_EQ(values.bestRow, 3u);
    EXPECT_FALSE(values.bestAtEnd);
    EXPECT_NEAR(values.optimum.edgeAngle, expected.x, 1e-5);
    EXPECT_NEAR(values.optimum.aperture(), expected.value, 1e-10);
}

TEST(ReflectorValuesTest, ABestRowAtAnEndIsSaid) {
    const feed::CosinePower pattern(2, 2);
    // f/D 0.25 to 0.35 is 90 down to 71 degrees, all beyond the optimum.
    const ReflectorValues values = reflectorValues(pattern, {EdgeForm::fOverD, "0.25:0.35:0.05", true, 0.25, 0.35, 0.05});
    ASSERT_EQ(values.rows.size(), 3u);
    EXPECT_EQ(values.bestRow, 2u);
    EXPECT_TRUE(values.bestAtEnd);
    // Between the last row and its neighbour the best is the last row itself.
    EXPECT_EQ(values.optimum.edgeAngle, values.rows[2].edgeAngle);
}

TEST(ReflectorValuesTest, OneValueIsItsOwnOptimum) {
    const feed::CosinePower pattern(2, 2);
    const ReflectorValues values = reflectorValues(pattern, {EdgeForm::angle, "30", false, 30, 30, 0});
    ASSERT_EQ(values.rows.size(), 1u);
    EXPECT_EQ(values.bestRow, 0u);
    EXPECT_FALSE(values.bestAtEnd);
    EXPECT_EQ(values.optimum.aperture(), values.rows[0].aperture());
}

}  // namespace
}  // namespace pattern
