// Numbers as text: fixed decimals without a negative zero, the words for
// infinities and NaN, phases kept in (-180, 180], and the shortest forms.

#include "pattern/decimal_text.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace pattern {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the fixed-decimal table: the value, the number of decimals appendFixed is asked for,
// and the exact text it must append.
struct Fixed {
    double value;
    int decimals;
    std::string_view text;
};

// gtest finds this by argument-dependent lookup, so a failing row is named by its value and
// decimals rather than by the struct's raw bytes.
void PrintTo(const Fixed& fixed, std::ostream* out) { *out << fixed.value << " to " << fixed.decimals; }

class FixedTest : public testing::TestWithParam<Fixed> {};

TEST_P(FixedTest, Prints) {
    std::string out = "<";  // appended to, not replaced
    appendFixed(out, GetParam().value, GetParam().decimals);
    EXPECT_EQ(out.front(), '<');
    EXPECT_EQ(out.substr(1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedTest,
    testing::Values(
        Fixed{1.5, 4, "1.5000"}, Fixed{-12.34567, 2, "-12.35"}, Fixed{90, 0, "90"},
        // A value that rounds to zero has no sign.
        Fixed{-0.0, 4, "0.0000"}, Fixed{-0.00004, 4, "0.0000"}, Fixed{-0.4, 0, "0"},
        Fixed{-0.00005000001, 4, "-0.0001"},
        // Ties of the exact binary value go to even; 0.125 and 2.5 are exact.
        Fixed{0.125, 2, "0.12"}, Fixed{2.5, 0, "2"}, Fixed{0.375, 2, "0.38"},
        // 0.3 * 3 is 0.8999999999999999.
        Fixed{0.3 * 3, 1, "0.9"},
        Fixed{-kInf, 4, "-inf"}, Fixed{kInf, 4, "inf"}, Fixed{kNaN, 4, "nan"}, Fixed{-kNaN, 3, "nan"}));

// -DBL_MAX is about 1.8e308, so its integer part has 309 digits; with the sign, the point and 340
// decimals, the whole text is 651 characters, and every one of them must be written.
TEST(FixedTest, TheLongestTextFits) {
    std::string out;
    appendFixed(out, -std::numeric_limits<double>::max(), 340);
    EXPECT_EQ(out.size(), 1 + 309 + 1 + 340u);
    EXPECT_EQ(out.substr(0, 4), "-179");
}

// One row of the phase table: the degrees, the number of decimals, and the exact text expected.
struct Phase {
    double degrees;
    int decimals;
    std::string_view text;
};

void PrintTo(const Phase& phase, std::ostream* out) { *out << phase.degrees << " to " << phase.decimals; }

class PhaseTest : public testing::TestWithParam<Phase> {};

TEST_P(PhaseTest, StaysInTheHalfOpenInterval) {
    std::string out;
    appendPhase(out, GetParam().degrees, GetParam().decimals);
    EXPECT_EQ(out, GetParam().text);
}

// -179.9996 to three decimals rounds to -180.000, which lies outside the interval, so it is
// written as 180.000; -179.9994 rounds to -179.999 and keeps its sign. A phase that rounds to zero
// loses its sign, as in appendFixed.
INSTANTIATE_TEST_SUITE_P(Table, PhaseTest,
                         testing::Values(Phase{180, 3, "180.000"}, Phase{-179.9996, 3, "180.000"},
                                         Phase{-179.9994, 3, "-179.999"}, Phase{-179.96, 1, "180.0"},
                                         Phase{-179.94, 1, "-179.9"}, Phase{-179.6, 0, "180"},
                                         Phase{179.9996, 3, "180.000"}, Phase{-0.0001, 3, "0.000"},
                                         Phase{kNaN, 3, "nan"}));

// Each number gets the fewest digits that read back to it in its own type: 0.1f gives 0.1 rather
// than the longer digits of its double value, and 1e-5 keeps a two-digit exponent.
TEST(ShortestTest, ReadsBackAsTheSameNumber) {
    std::string out;
    appendShortest(out, 0.1);
    out += ' ';
    appendShortest(out, 0.1f);
    out += ' ';
    appendShortest(out, 17.707848f);
    out += ' ';
    appendShortest(out, 1e-5);
    out += ' ';
    appendShortest(out, 9000001.0);
    EXPECT_EQ(out, "0.1 0.1 17.707848 1e-05 9000001");
}

// At six significant digits, 1597.0440315 fits in fixed form, while 4.832751e77 needs an exponent.
TEST(SignificantTest, FixedOrScientificAsTheValueNeeds) {
    std::string out;
    appendSignificant(out, 1597.0440315, 6);
    out += ' ';
    appendSignificant(out, 4.832751e77, 6);
    EXPECT_EQ(out, "1597.04 4.83275e+77");
}

struct Scientific {
    double value;
    int decimals;
    std::string_view text;
};

void PrintTo(const Scientific& scientific, std::ostream* out) {
    *out << scientific.value << " to " << scientific.decimals;
}

class ScientificTest : public testing::TestWithParam<Scientific> {};

TEST_P(ScientificTest, Prints) {
    std::string out = "<";  // appended to, not replaced
    appendScientific(out, GetParam().value, GetParam().decimals);
    EXPECT_EQ(out.front(), '<');
    EXPECT_EQ(out.substr(1), GetParam().text);
}

// 9.999999999 rounds up to 10.00000000, and the carry moves the exponent to +01. The least
// subnormal, 4.94e-324, needs a three-digit exponent. -DBL_MAX at 17 decimals shows 18 significant
// digits of its exact binary value.
INSTANTIATE_TEST_SUITE_P(
    Table, ScientificTest,
    testing::Values(Scientific{31.622776601683793, 8, "3.16227766e+01"}, Scientific{-12.5, 8, "-1.25000000e+01"},
                    // Zero has no sign; a tiny value keeps its own.
                    Scientific{0.0, 8, "0.00000000e+00"}, Scientific{-0.0, 8, "0.00000000e+00"},
                    Scientific{-1e-300, 2, "-1.00e-300"}, Scientific{4.9406564584124654e-324, 8, "4.94065646e-324"},
                    // Rounded to nearest: 0.125 is exact, a tie, and goes to even.
                    Scientific{0.125, 1, "1.2e-01"}, Scientific{9.999999999, 8, "1.00000000e+01"},
                    Scientific{-std::numeric_limits<double>::max(), 17, "-1.79769313486231571e+308"}));

}  // namespace
}  // namespace pattern
