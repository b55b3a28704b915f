// Horns fed by their guide: the power balance (radiated plus reflected
// power against the incident TE11 power) within 0.2 % on every horn the
// suite solves, the pattern's normalisation, and where S11 lies.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "fullwave/solver.hpp"
#include "horn_bodies.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

struct Case {
    const char* name;
    fullwave::HornBody body;
    double s11LowDb, s11HighDb;  // where |S11| must lie, dB
};

// |S11| brackets: the values at the default density and at twice it lie
// within 0.3 dB of each other (validation horn -46.3 dB, thin -37.3 dB,
// open guide -26.6 dB); the brackets are a few dB wide, enough to catch a
// broken port and not a change of the last digit.
const Case kCases[] = {
    {"validation horn, walls 3 mm", horns::validationHorn(), -50, -43},
    {"validation horn, thin walls", horns::thinValidationHorn(), -40, -34},
    {"open-ended guide", horns::openEndedGuide(), -29, -24},
};

TEST(HornFeed, PowerBalancesWithinAFifthOfAPercent) {
    for (const Case& c : kCases) {
        const fullwave::HornSolution s = fullwave::solveHorn(c.body, horns::kValidationFrequency);
        EXPECT_LT(std::abs(s.powerBalance), 0.002) << c.name;
        const double s11Db = 20 * std::log10(std::abs(s.s11));
        EXPECT_GT(s11Db, c.s11LowDb) << c.name;
        EXPECT_LT(s11Db, c.s11HighDb) << c.name;
    }
}

TEST(HornFeed, PatternIsRelativeToTheOnAxisCopolarField) {
    const fullwave::HornSolution s = fullwave::solveHorn(horns::validationHorn(), horns::kValidationFrequency);
    const farfield::FarField axis = s.pattern.at(0);
    EXPECT_NEAR(std::abs(axis.e - 1.0), 0, 1e-12);
    // A(0) = B(0) holds by the symmetry of the m = 1 field, not by
    // construction: P_H is divided by A(0) too.
    EXPECT_NEAR(std::abs(axis.h - 1.0), 0, 1e-9);
    EXPECT_NEAR(std::abs(axis.cross), 0, 1e-9);
    // Straight back, theta = pi, the E- and H-plane cuts meet again.
    const farfield::FarField back = s.pattern.at(kPi);
    EXPECT_NEAR(std::abs(back.e + back.h), 0, 1e-9 * std::abs(back.e));
    EXPECT_GT(s.pattern.directivityDb(), 18.0);
    EXPECT_LT(s.pattern.directivityDb(), 18.4);
}

TEST(HornFeed, ThrowsWhenTheGuideCutsOffTe11) {
    // ka_w = 1.31 at 5 GHz: below the TE11 cut-off 1.84.
    EXPECT_THROW(fullwave::solveHorn(horns::validationHorn(), 5e9), std::invalid_argument);
}

}  // namespace
