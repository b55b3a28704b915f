// J0 and J2 from the C library's j0 and j1 against exact values and the
// general routine.

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/bessel.hpp"

namespace {

// J0(x) and J2(x) at the double x, to 20 figures (mpmath at 40 digits).
// The points: the series and both sides of its edge, where the recurrence
// cancels most, the TE11 cut-off, a zero of J0 and of J2, and the range of
// u t up to the largest horn.
struct Exact {
    double x, j0, j2;
} const kExact[] = {
    {1e-150, 1.0, 1.2500000000000000157e-301},
    {1e-06, 0.99999999999975, 1.2499999999998957202e-13},
    {0.005, 0.99999375000976561822, 3.1249934895884197243e-6},
    {0.009999999999999998, 0.99997500015624956598, 0.000012499895833658849808},
    {0.01, 0.99997500015624956597, 0.000012499895833658854145},
    {0.02, 0.99990000249997222239, 0.00004999833335416652986},
    {0.1, 0.997501562066040032, 0.001248958658799918984},
    {0.5, 0.93846980724081290423, 0.030604023458682641307},
    {1.8411837813406593, 0.31602778070199532193, 0.316027780701995318},
    {2.404825557695773, -6.1087652597367303971e-17, 0.4317548070196803818},
    {5.135622301840683, -0.13227948739609994835, -8.3391627357639888047e-17},
    {10.0, -0.2459357644513483352, 0.25463031368512062253},
    {40.3, -0.030069211849244344225, 0.036107311093788292299},
    {999.7, 0.025077036512182147337, -0.025082653317529454551},
};

TEST(BesselJ0J2, WithinAFewUnitsOfTheExactValues) {
    for (const Exact& e : kExact) {
        const numerics::BesselJ0J2 j = numerics::besselJ0J2(e.x);
        EXPECT_NEAR(j.j0, e.j0, 2e-16) << "x " << e.x;
        EXPECT_NEAR(j.j2, e.j2, 3e-16) << "x " << e.x;
        // Relative accuracy of J2 holds only in the series.
        if (e.x < numerics::kSeriesBelow) {
            EXPECT_NEAR(j.j2 / e.j2, 1, 1e-15) << "x " << e.x;
        }
    }
    EXPECT_EQ(numerics::besselJ0J2(0).j0, 1.0);
    EXPECT_EQ(numerics::besselJ0J2(0).j2, 0.0);
}

// A dense sweep against the general routine, which is itself off by up to
// 1e-15 here (at x = 14.563 its J2 is 1.0e-15 from the exact value, ours
// 1.2e-17); the exact values above hold the tight bound.
TEST(BesselJ0J2, AgreesWithTheGeneralRoutineUpToTwenty) {
    for (int i = 0; i <= 20000; ++i) {
        const double x = i * 1e-3;
        const numerics::BesselJ0J2 j = numerics::besselJ0J2(x);
        ASSERT_NEAR(j.j0, std::cyl_bessel_j(0.0, x), 3e-15) << "x " << x;
        ASSERT_NEAR(j.j2, std::cyl_bessel_j(2.0, x), 3e-15) << "x " << x;
    }
}

}  // namespace

namespace {

TEST(BesselJ012, MatchesTheGeneralRoutineWithParity) {
    for (double x : {0.0, 1e-8, 0.005, 0.5, 1.8411837813406593, 7.3, 19.9}) {
        for (double sign : {1.0, -1.0}) {
            const numerics::BesselJ012 j = numerics::besselJ012(sign * x);
            EXPECT_NEAR(j.j0, std::cyl_bessel_j(0, x), 3e-16) << x;
            EXPECT_NEAR(j.j1, sign * std::cyl_bessel_j(1, x), 3e-16) << x;
            EXPECT_NEAR(j.j2, std::cyl_bessel_j(2, x), 3e-16) << x;
        }
    }
}

}  // namespace
