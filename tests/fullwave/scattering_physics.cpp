// The solver against the Mie series of a perfectly conducting sphere: a
// plane wave along the axis, the bistatic far field in the E and H planes
// at ka = 1, 5 and 10, by the electric-field and the combined-field
// equations. Within 0.05 dB and 0.5 degrees wherever the level is above
// -20 dB of the pattern's peak.
//
// The series (Bohren & Huffman, Absorption and Scattering of Light by
// Small Particles, 1983, ch. 4) in the limit of a perfect conductor:
//     a_n = [x j_n(x)]' / [x h_n(x)]',   b_n = j_n(x) / h_n(x),
//     S1 = sum (2n + 1) / (n (n + 1)) (a_n pi_n + b_n tau_n),
//     S2 = sum (2n + 1) / (n (n + 1)) (a_n tau_n + b_n pi_n),
// for exp(-i omega t); this solver's exp(j omega t) takes the conjugate.
// For the incident field x_hat exp(-j k z) the scattered far field is
//     E_theta = cos phi conj(S2) / (j k),  E_phi = -sin phi conj(S1) / (j k)
// times exp(-j k r) / r.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "fullwave/far_field.hpp"
#include "fullwave/incident.hpp"
#include "fullwave/mesh.hpp"
#include "fullwave/operators.hpp"
#include "fullwave/solver.hpp"

namespace {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr cd j{0, 1};

struct MieAmplitudes {
    cd s1, s2;  // conjugated: exp(j omega t)
};

MieAmplitudes mie(double x, double theta) {
    const int terms = static_cast<int>(x + 4 * std::cbrt(x) + 10);
    const double mu = std::cos(theta);
    cd s1 = 0, s2 = 0;
    double piPrevious = 0, pi = 1;  // pi_0 and pi_1
    for (int n = 1; n <= terms; ++n) {
        const double jn = std::sph_bessel(n, x), jPrevious = std::sph_bessel(n - 1, x);
        const cd hn(jn, std::sph_neumann(n, x)), hPrevious(jPrevious, std::sph_neumann(n - 1, x));
        // [x f_n(x)]' = x f_{n-1}(x) - n f_n(x)
        const cd a = (x * jPrevious - n * jn) / (x * hPrevious - static_cast<double>(n) * hn);
        const cd b = jn / hn;
        const double tau = n * mu * pi - (n + 1) * piPrevious;
        const double weight = (2.0 * n + 1) / (n * (n + 1.0));
        s1 += weight * (a * pi + b * tau);
        s2 += weight * (a * tau + b * pi);
        const double piNext = ((2 * n + 1) * mu * pi - (n + 1) * piPrevious) / n;
        piPrevious = pi;
        pi = piNext;
    }
    return {std::conj(s1), std::conj(s2)};
}

// The sphere of radius 1 as a polygon from pole to pole with `pieces`
// equal arcs; the uniform cut then keeps every chord whole.
fullwave::Surface sphere(int pieces) {
    fullwave::Path path;
    for (int i = 0; i <= pieces; ++i) {
        const double t = kPi * i / pieces;
        path.corners.push_back({i == 0 || i == pieces ? 0.0 : std::sin(t), std::cos(t)});
    }
    return {{path}};
}

struct Worst {
    double db = 0, degrees = 0;
};

// The worst level and phase difference from the series over the E plane
// (phi = 0: E_theta) and the H plane (phi = 90 deg: E_phi), every degree,
// where the series is above -20 dB of its peak.
Worst compare(const fullwave::FarFieldInterpolant& field, double ka) {
    std::vector<cd> solved, exact;
    for (int degree = 0; degree <= 180; ++degree) {
        const double theta = degree * kPi / 180;
        const fullwave::FarFieldComponents f = field.at(theta);
        const MieAmplitudes m = mie(ka, theta);
        solved.push_back(2.0 * f.theta);
        exact.push_back(m.s2 / (j * ka));
        solved.push_back(2.0 * j * f.phi);
        exact.push_back(-m.s1 / (j * ka));
    }
    double peak = 0;
    for (const cd& e : exact) peak = std::max(peak, std::abs(e));
    Worst worst;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        if (std::abs(exact[i]) < 0.1 * peak) continue;
        worst.db = std::max(worst.db, std::abs(20 * std::log10(std::abs(solved[i] / exact[i]))));
        worst.degrees = std::max(worst.degrees, std::abs(std::arg(solved[i] / exact[i])) * 180 / kPi);
    }
    return worst;
}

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
        const fullwave::ScatteringSolution s = fullwave::solveScattering(sphere(c.pieces), c.ka, settings);
        const Worst worst = compare(s.field, c.ka);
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
    const fullwave::Surface surface = sphere(48);
    const fullwave::Mesh mesh = fullwave::buildMesh(fullwave::segment(surface, 1, 1e-6, kArcPerSegment));
    const auto smallest = [&](double ka, double alpha) {
        return fullwave::systemMatrix(mesh, {ka, alpha}).partialPivLu().rcond();
    };
    // Golden-section search for the EFIE's resonance near 4.4934.
    double lo = 4.30, hi = 4.60;
    constexpr double kGolden = 0.6180339887498949;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = smallest(x1, 1), f2 = smallest(x2, 1);
    for (int step = 0; step < 20; ++step) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1, x1 = hi - kGolden * (hi - lo), f1 = smallest(x1, 1);
        } else {
            lo = x1, x1 = x2, f1 = f2, x2 = lo + kGolden * (hi - lo), f2 = smallest(x2, 1);
        }
    }
    const double resonance = (lo + hi) / 2;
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
    const Worst worst = compare(c.field, resonance);
    // The EFIE's far field, by contrast, misses the series there.
    const Worst efieWorst = compare(e.field, resonance);
    EXPECT_TRUE(efieWorst.db > 0.05 || efieWorst.degrees > 0.5) << efieWorst.db << " dB " << efieWorst.degrees << " deg";
    EXPECT_LT(worst.db, 0.05);
    EXPECT_LT(worst.degrees, 0.5);
}

}  // namespace
