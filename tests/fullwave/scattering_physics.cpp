// The solver against the Mie series of a perfectly conducting sphere: a
// plane wave along the axis, the bistatic far field in the E and H planes
// at ka = 1, 5 and 10, by the electric-field and the combined-field
// equations. Within 0.05 dB and 0.5 degrees wherever the level is above
// -20 dB of the pattern's peak.
//
// The series and the comparison are in mie_series.hpp.

#include <gtest/gtest.h>

#include <string>

#include <Eigen/Dense>

#include "fullwave/far_field.hpp"
#include "fullwave/incident.hpp"
#include "fullwave/mesh.hpp"
#include "fullwave/operators.hpp"
#include "fullwave/solver.hpp"
#include "mie_series.hpp"
#include "numerics/golden_section.hpp"

namespace {

struct Case {
    double ka;
    int pieces;  // segments from pole to pole
    fullwave::Equation equation;
};

std::string name(const Case& c) {
    return "ka " + std::to_string(c.ka) + (c.equation == fullwave::Equation::electric ? " EFIE" : " CFIE");
}

// Densities: about 30 segments per wavelength, and never fewer than 32 on
// the half circle, so that ka = 1 (half a wavelength round) has enough.
const Case kCases[] = {
    {1, 32, fullwave::Equation::electric},  {1, 32, fullwave::Equation::combined},
    {5, 80, fullwave::Equation::electric},  {5, 80, fullwave::Equation::combined},
    {10, 150, fullwave::Equation::electric}, {10, 150, fullwave::Equation::combined},
};

// At a density of 1e-6 per wavelength, one segment for every arc of the
// polygon: the sphere's cut is the polygon itself.
constexpr fullwave::SegmentOptions kArcPerSegment{.leastPerPiece = 1, .graded = false};

TEST(MieSphere, BistaticFarFieldInBothPlanes) {
    for (const Case& c : kCases) {
        fullwave::SolverSettings settings;
        settings.equation = c.equation;
        settings.perWavelength = 1e-6;  // every arc is one segment
        settings.cut = kArcPerSegment;
        const fullwave::ScatteringSolution s = fullwave::solveScattering(mie::sphere(c.pieces), c.ka, settings);
        const mie::Worst worst = mie::worstAgainstSeries(s.field, c.ka);
        EXPECT_LT(worst.db, 0.05) << name(c);
        EXPECT_LT(worst.degrees, 0.5) << name(c);
    }
}

// The first interior resonance of the sphere at order 1, j1(ka) = 0 (the
// TE101 cavity mode), shifted by the discretisation: where the EFIE
// matrix's reciprocal condition number (the LU's estimate) dips near it. There the EFIE current takes on a
// large, arbitrary share of the cavity mode's current and its far field
// goes wrong (0.1 dB and 0.56 degrees on this sphere), while the CFIE matrix
// stays well conditioned and its far field meets the series.
TEST(MieSphere, CombinedFieldHoldsAtAnInteriorResonance) {
    const fullwave::Surface surface = mie::sphere(48);
    const fullwave::Mesh mesh = fullwave::buildMesh(fullwave::segment(surface, 1, 1e-6, kArcPerSegment));
    const auto smallest = [&](double ka, double alpha) {
        return fullwave::systemMatrix(mesh, {ka, alpha}).partialPivLu().rcond();
    };
    // The EFIE's resonance near 4.4934: where its rcond is least.
    const double resonance =
        numerics::goldenSectionMaximum([&](double ka) { return -smallest(ka, 1); }, 4.30, 4.60, 1e-5).x;
    EXPECT_NEAR(resonance, 4.4934, 0.1);
    const double efie = smallest(resonance, 1), cfie = smallest(resonance, 0.5);
    EXPECT_LT(efie, 1e-5);
    EXPECT_GT(cfie, 1e-3);
    EXPECT_GT(cfie / efie, 1e2);

    // There the two equations' currents part, and the CFIE's far field
    // still meets the series.
    fullwave::SolverSettings efieSettings, cfieSettings;
    efieSettings.perWavelength = cfieSettings.perWavelength = 1e-6;
    efieSettings.cut = cfieSettings.cut = kArcPerSegment;
    efieSettings.equation = fullwave::Equation::electric;
    cfieSettings.equation = fullwave::Equation::combined;
    const fullwave::ScatteringSolution e = fullwave::solveScattering(surface, resonance, efieSettings);
    const fullwave::ScatteringSolution c = fullwave::solveScattering(surface, resonance, cfieSettings);
    EXPECT_GT((e.currents - c.currents).norm(), 0.1 * c.currents.norm());
    const mie::Worst worst = mie::worstAgainstSeries(c.field, resonance);
    // The EFIE's far field, by contrast, misses the series there.
    const mie::Worst efieWorst = mie::worstAgainstSeries(e.field, resonance);
    EXPECT_TRUE(efieWorst.db > 0.05 || efieWorst.degrees > 0.5) << efieWorst.db << " dB " << efieWorst.degrees << " deg";
    EXPECT_LT(worst.db, 0.05);
    EXPECT_LT(worst.degrees, 0.5);
}

}  // namespace
