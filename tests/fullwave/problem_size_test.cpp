// The size check: the matrix a cut would need, and the line that refuses
// it, for a horn counted before it is cut.

#include "fullwave/problem_size.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fullwave/body_checks.hpp"
#include "fullwave/conical_horn.hpp"
#include "fullwave/segmentation.hpp"

namespace {

using namespace fullwave;
using namespace fullwave::testing;

// The estimate counts two unknowns for each segment, 218 giving 436, and sizes the matrix at 16
// bytes per complex entry: 16 × 436 × 436 = 3,041,536 bytes.
TEST(ProblemSize, IsTheMatrixOfTheEstimatedUnknowns) {
    const ProblemSize size = problemSize(218);
    EXPECT_EQ(size.segments, 218);
    EXPECT_EQ(size.unknowns, 436);
    EXPECT_EQ(size.matrixBytes, 16.0 * 436 * 436);
}

// The default limit is 1 GiB. 4096 segments give 8192 unknowns and 16 × 8192² = 1,073,741,824
// bytes, which is exactly the limit and is accepted. 4097 segments give 8194 unknowns and
// 1,074,266,176 bytes, about 1.07427 GB, which is refused.
TEST(ProblemSize, TakesUpToTheLimitAndNoMore) {
    // 8192 unknowns fill 1 GiB exactly.
    EXPECT_FALSE(checkProblemSize(problemSize(4096)).has_value());
    const auto over = checkProblemSize(problemSize(4097));
    ASSERT_TRUE(over.has_value());
    EXPECT_EQ(over->line,
              "the problem is too large: 4097 segments, about 8194 unknowns and a 1.07427 GB matrix, beyond the "
              "1.07374 GB (8192 unknowns) the solver takes");
    // The second argument raises the limit in bytes. 5000 segments need 10000 unknowns and 1.6e9
    // bytes, which is under 1e10.
    EXPECT_FALSE(checkProblemSize(problemSize(5000), 1e10).has_value());
}

TEST(ProblemSize, NamesTheSizeOfAHornFarTooLarge) {
    const LengthScale lambda{0.0299792458, "lambda"};
    struct Case {
        const char* name;
        ConeDimensions cone;
        const char* message;
    };
    // In the second case the byte count, 16 × (1.6e202)², exceeds the largest double, so the
    // message gives a bound instead of a figure.
    const Case cases[] = {
        // Some 790 wavelengths of outline at 12 a wavelength.
        {"an aperture of 100 wavelengths", {100, 500, 30, 10, 3},
         "the problem is too large: 9479 segments, about 18958 unknowns and a 5.75049 GB matrix, beyond the "
         "1.07374 GB (8192 unknowns) the solver takes"},
        {"an aperture of 1e200 wavelengths", {1e200, 3e200, 1e198, 1e198, 1e197},
         "the problem is too large: 7.96079e+201 segments, about 1.59216e+202 unknowns and a matrix of more than "
         "1e+308 bytes, beyond the 1.07374 GB (8192 unknowns) the solver takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface surface = bodyOf(conicalHorn(c.cone, lambda)).surface;
        // The segments are only counted, never cut, so a horn far too large is refused before any
        // segment is built.
        const auto error = checkProblemSize(problemSize(segmentCount(surface, lambda.metres, kDefaultPerWavelength)));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->line, c.message);
    }
}

}  // namespace
