// Self-convergence on the validation horn: doubling the segment density
// from the default moves the main-beam levels by less than 0.02 dB, the
// directivity by 0.01 dB, the phase centres by 0.01 wavelength and |S11|
// by 0.5 dB. This is what sets SolverSettings::perWavelength.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "farfield/phase_centre.hpp"
#include "fullwave/solver.hpp"
#include "horn_bodies.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

struct Figures {
    double directivityDb, s11Db;
    double phaseCentre[2];              // E, H plane, wavelengths
    std::vector<double> levelsDb[2];    // every degree within the 10 dB beam
};

Figures figures(const fullwave::HornSolution& s) {
    Figures f{s.pattern.directivityDb(), 20 * std::log10(std::abs(s.s11)), {}, {}};
    for (int plane = 0; plane < 2; ++plane) {
        const auto copolar = [&](double theta) {
            const farfield::FarField p = s.pattern.at(theta);
            return plane == 0 ? p.e : p.h;
        };
        // The phase-centre fit's own grid, 0.1 degree, over the 10 dB beam.
        std::vector<double> theta;
        std::vector<std::complex<double>> field;
        for (int k = 0; std::norm(copolar(k * 0.1 * kDegree)) > 0.1; ++k) {
            theta.push_back(k * 0.1 * kDegree);
            field.push_back(copolar(theta.back()));
        }
        f.phaseCentre[plane] = farfield::phaseCentreOfSamples(theta, field).value();
        for (int degree = 0; degree <= static_cast<int>(theta.back() / kDegree); ++degree)
            f.levelsDb[plane].push_back(10 * std::log10(std::norm(copolar(degree * kDegree))));
    }
    return f;
}

TEST(Convergence, DoublingTheDensityMovesNothingThatMatters) {
    fullwave::SolverSettings coarse, fine;
    fine.perWavelength = 2 * coarse.perWavelength;
    const Figures a = figures(fullwave::solveHorn(horns::validationHorn(), horns::kValidationFrequency, coarse));
    const Figures b = figures(fullwave::solveHorn(horns::validationHorn(), horns::kValidationFrequency, fine));
    EXPECT_LT(std::abs(a.directivityDb - b.directivityDb), 0.01);
    EXPECT_LT(std::abs(a.s11Db - b.s11Db), 0.5);
    for (int plane = 0; plane < 2; ++plane) {
        EXPECT_LT(std::abs(a.phaseCentre[plane] - b.phaseCentre[plane]), 0.01) << "plane " << plane;
        const std::size_t n = std::min(a.levelsDb[plane].size(), b.levelsDb[plane].size());
        ASSERT_GT(n, 10u);
        for (std::size_t k = 0; k < n; ++k)
            EXPECT_LT(std::abs(a.levelsDb[plane][k] - b.levelsDb[plane][k]), 0.02) << "plane " << plane << " at " << k << " deg";
    }
}

}  // namespace
