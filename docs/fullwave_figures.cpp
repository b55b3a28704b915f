// fullwave-figures SECTION: the figures that docs/fullwave.md quotes, as
// markdown, from the full-wave solver itself (src/fullwave/). Built and run
// by docs/fullwave-figures.
//
//   counts       segments and unknowns of the bodies and example profiles
//   rules        the quadrature rules' accuracy: ring moments, segment
//                pairs, the matrix against higher orders, the far field's
//                interpolant and power rule, the port's fit
//   convergence  the validation horn at 6 to 96 segments a wavelength,
//                graded and plain; the thin shell and the open guide
//   sphere       the sphere against the Mie series, and at its first
//                interior resonance
//   resonances   the EFIE against the CFIE on the thick-walled validation
//                horn over the guide's band (a few minutes)
//   guides       the open-ended guide made shorter: where the port still
//                reads its waves
//   solve DENSITY  one solve of the validation horn, for the peak memory
//
// The horns are those of the test suite (tests/fullwave/horn_bodies.hpp).

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <Eigen/Dense>

#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "fullwave/feed.hpp"
#include "fullwave/incident.hpp"
#include "fullwave/operators.hpp"
#include "fullwave/pair_rules.hpp"
#include "fullwave/profile_horn.hpp"
#include "fullwave/ring_integrals.hpp"
#include "fullwave/solver.hpp"
#include "horn_bodies.hpp"
#include "mie_series.hpp"
#include "numerics/gauss_legendre.hpp"
#include "numerics/golden_section.hpp"
#include "numerics/speed_of_light.hpp"
#include "slow_ring_moments.hpp"

namespace {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr cd j{0, 1};
constexpr double kFrequency = horns::kValidationFrequency;
// Loops over a cut run k from 0 to kGrid inclusive, so every cut holds 1801 samples and index k is
// the angle k/10 degrees; for example, k = 450 is 45 degrees.
constexpr int kGrid = 1800;  // 0 to 180 degrees in steps of 0.1

double wavenumber(double hz) { return 2 * kPi * hz / numerics::kSpeedOfLight; }
// Takes a power ratio to decibels; zero power gives minus infinity, because log10(0) is minus
// infinity.
double db(double power) { return 10 * std::log10(power); }

// ---- a solved horn, by velmor-pattern's rules -----------------------------

struct Figures {
    int segments = 0, unknowns = 0;
    double directivity = 0, s11 = 0, balance = 0, back = 0;
    // Index 0 of each pair is the E plane and index 1 the H plane. The beamwidths are full widths
    // in degrees, and the phase centres are in wavelengths.
    double beam3[2]{}, beam10[2]{}, centre[2]{};
    double crossPeak = 0, crossAt = 0;
    std::vector<cd> cut[2];  // P_E and P_H every 0.1 degree
};

// Cuts the body at kFrequency with the given density, grading and equation, and solves at that
// same frequency. It then reduces the solution to the figures the tables print, so two densities
// or two equations can be compared field by field.
Figures solved(const fullwave::HornBody& body, double perWavelength, bool graded = true,
               fullwave::Equation equation = fullwave::Equation::automatic) {
    fullwave::SolverSettings settings;
    settings.perWavelength = perWavelength;
    settings.cut.graded = graded;
    settings.equation = equation;
    const fullwave::HornSolver solver(body, kFrequency, settings);
    const fullwave::HornSolution s = solver.solve(kFrequency);
    Figures f;
    f.segments = static_cast<int>(solver.walls().elements.size());
    f.unknowns = s.unknowns;
    f.directivity = s.pattern.directivityDb();
    // Takes the reflection as an amplitude, hence 20 log10 rather than the 10 log10 of db().
    f.s11 = 20 * std::log10(std::abs(s.s11));
    f.balance = s.powerBalance;
    // Gives the back lobe as the co-polar E-plane power straight behind, at theta = pi.
    f.back = db(std::norm(s.pattern.at(kPi).e));
    for (int p = 0; p < 2; ++p) {
        const farfield::Plane plane = p == 0 ? farfield::Plane::E : farfield::Plane::H;
        const auto half = farfield::firstCrossing(s.pattern, plane, farfield::kHalfPower);
        const auto tenth = farfield::firstCrossing(s.pattern, plane, farfield::kTenthPower);
        // firstCrossing gives the angle from the axis, so it is doubled for a full beamwidth. For
        // example, a crossing at 0.2 rad gives 2 × 0.2 / kDegree ≈ 22.9 degrees. NAN marks a
        // pattern that never falls to the level.
        f.beam3[p] = half ? 2 * *half / kDegree : NAN;
        f.beam10[p] = tenth ? 2 * *tenth / kDegree : NAN;
        // Fits the phase centre over the 10 dB beam, or up to pi/2 when the pattern never falls 10
        // dB.
        f.centre[p] = farfield::phaseCentreWavelengths(s.pattern, plane, tenth ? *tenth : kPi / 2).value_or(NAN);
        for (int k = 0; k <= kGrid; ++k) f.cut[p].push_back(s.pattern.copolar(plane, k * 0.1 * kDegree));
    }
    const farfield::CrossPolarPeak peak = farfield::crossPolarPeak(s.pattern);
    // The cross-polar peak is kept in dB, and its angle in degrees.
    f.crossPeak = db(peak.power);
    f.crossAt = peak.theta / kDegree;
    return f;
}

struct Difference {
    // Each pair holds the E and H planes. The level measures are in dB, beamPhase is in degrees,
    // and field is the largest magnitude of the complex difference.
    double beamLevel[2]{}, beamPhase[2]{}, above30[2]{}, field = 0, testLevels[2]{};
};

// a against the reference b: within b's 10 dB beam every 0.1 degree, above
// -30 dB anywhere, the field anywhere; and the convergence test's own
// measure, every degree within a's 10 dB beam.
Difference difference(const Figures& a, const Figures& b) {
    Difference d;
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k <= kGrid; ++k) {
            const double la = db(std::norm(a.cut[p][k])), lb = db(std::norm(b.cut[p][k]));
            // beam10 is a full width, so half of it is the edge. A 40 degree beam, for example,
            // admits k up to 200. If b has no 10 dB crossing, beam10 is NAN, the comparison is
            // false, and nothing enters these two maxima.
            if (k * 0.1 <= b.beam10[p] / 2) {
                d.beamLevel[p] = std::max(d.beamLevel[p], std::abs(la - lb));
                // Taking the argument of the ratio gives the phase difference wrapped into (-pi,
                // pi], so 179 and -179 degrees differ by 2 degrees, not 358.
                d.beamPhase[p] = std::max(d.beamPhase[p], std::abs(std::arg(a.cut[p][k] / b.cut[p][k])) / kDegree);
            }
            // Counts only the angles where the reference b stands above -30 dB, wherever they lie.
            if (lb > -30) d.above30[p] = std::max(d.above30[p], std::abs(la - lb));
            d.field = std::max(d.field, std::abs(a.cut[p][k] - b.cut[p][k]));
        }
        // Steps one degree (10 samples) and stops at the first angle where a's power is no longer
        // above 0.1, that is -10 dB. This keeps the measure inside a's own 10 dB beam.
        for (int k = 0; k <= kGrid && std::norm(a.cut[p][k]) > 0.1; k += 10)
            d.testLevels[p] = std::max(d.testLevels[p], std::abs(db(std::norm(a.cut[p][k])) - db(std::norm(b.cut[p][k]))));
    }
    return d;
}

// Prints the density doubling table, the validation horn from 12 to 96 segments a wavelength,
// graded against plain cutting, and the thin shell and open-ended guide. Every figure comes from
// solved() at kFrequency.
void convergence() {
    std::printf("Doubling the density (the convergence test's measures)\n\n");
    std::printf("| Densities (per λ) | Directivity | \\|S11\\| | Phase centre E | Phase centre H | Levels, E plane | Levels, H plane |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    // Each density is paired with twice itself, so 12 is checked against 24 and so on, and every
    // row costs two full solves.
    for (const double density : {6.0, 8.0, 10.0, 12.0}) {
        const Figures a = solved(horns::validationHorn(), density), b = solved(horns::validationHorn(), 2 * density);
        const Difference d = difference(a, b);
        std::printf("| %g → %g | %.4f dB | %.3f dB | %.4f λ | %.4f λ | %.3f dB | %.3f dB |\n", density, 2 * density,
                    std::abs(a.directivity - b.directivity), std::abs(a.s11 - b.s11), std::abs(a.centre[0] - b.centre[0]),
                    std::abs(a.centre[1] - b.centre[1]), d.testLevels[0], d.testLevels[1]);
    }

    std::printf("\nThe validation horn at 10 GHz\n\n");
    // The order matters: all[2], the 48 a wavelength solution, serves as the reference below.
    const double densities[] = {12, 24, 48, 96};
    std::vector<Figures> all;
    for (const double density : densities) all.push_back(solved(horns::validationHorn(), density));
    std::printf("| Segments a wavelength | 12 | 24 | 48 | 96 |\n|---|---|---|---|---|\n");
    // Prints one markdown row with a label and one cell per entry of all, in the order of
    // densities.
    const auto row = [&](const char* name, auto cell) {
        std::printf("| %s |", name);
        for (const Figures& f : all) std::printf(" %s |", cell(f).c_str());
        std::printf("\n");
    };
    // Formats into a 96-byte buffer; snprintf truncates anything longer rather than overrunning
    // it.
    const auto text = [](const char* format, auto... values) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, format, values...);
        return std::string(buffer);
    };
    row("segments / unknowns", [&](const Figures& f) { return text("%d / %d", f.segments, f.unknowns); });
    row("directivity (dBi)", [&](const Figures& f) { return text("%.4f", f.directivity); });
    row("3 dB beamwidth, E / H (deg)", [&](const Figures& f) { return text("%.3f / %.3f", f.beam3[0], f.beam3[1]); });
    row("10 dB beamwidth, E / H (deg)", [&](const Figures& f) { return text("%.3f / %.3f", f.beam10[0], f.beam10[1]); });
    row("phase centre, E / H (λ)", [&](const Figures& f) { return text("%.4f / %.4f", f.centre[0], f.centre[1]); });
    row("45° cross-polar peak (dB)", [&](const Figures& f) { return text("%.3f at %.2f°", f.crossPeak, f.crossAt); });
    row("back lobe, 180° (dB)", [&](const Figures& f) { return text("%.2f", f.back); });
    row("\\|S11\\| (dB)", [&](const Figures& f) { return text("%.2f", f.s11); });
    row("power balance", [&](const Figures& f) { return text("%.3f %%", 100 * f.balance); });
    // k = 0 and 1 are the 12 and 24 a wavelength solutions, each set against all[2], the 48.
    for (const int k : {0, 1}) {
        const Difference d = difference(all[k], all[2]);
        std::printf("\n%g against 48 a wavelength: within the 10 dB beams %.4f dB (E) %.4f dB (H) in level, %.3f° (E) %.3f° (H) "
                    "in phase; above -30 dB %.3f dB (E) %.3f dB (H); the field %.1e of the on-axis field\n",
                    densities[k], d.beamLevel[0], d.beamLevel[1], d.beamPhase[0], d.beamPhase[1], d.above30[0], d.above30[1], d.field);
    }

    std::printf("\nGraded against plain, from the graded 48 a wavelength solution\n\n");
    std::printf("| | Unknowns | Directivity | 10 dB beamwidth E | Phase centre E | \\|S11\\| |\n|---|---|---|---|---|---|\n");
    // all[2] was solved with the default graded = true, so both graded and plain rows are measured
    // from the graded 48 solution.
    const Figures& reference = all[2];
    for (const double density : {12.0, 24.0})
        for (const bool graded : {true, false}) {
            const Figures f = solved(horns::validationHorn(), density, graded);
            std::printf("| %g a wavelength, %s | %d | %+.4f dB | %+.3f° | %+.4f λ | %+.2f dB |\n", density, graded ? "graded" : "plain",
                        f.unknowns, f.directivity - reference.directivity, f.beam10[0] - reference.beam10[0],
                        f.centre[0] - reference.centre[0], f.s11 - reference.s11);
        }

    std::printf("\nThe thin shell and the open-ended guide\n\n");
    std::printf("| Body | Per λ | Unknowns | Directivity (dBi) | \\|S11\\| (dB) | Power balance |\n|---|---|---|---|---|---|\n");
    const struct {
        const char* name;
        fullwave::HornBody body;
    } bodies[] = {{"validation horn, thin shell", horns::thinValidationHorn()},
                  {"open-ended guide, walls 3 mm", horns::openEndedGuide()}};
    for (const auto& [name, body] : bodies)
        for (const double density : {12.0, 24.0, 48.0}) {
            const Figures f = solved(body, density);
            // Prints the body's name only on its first row, density 12, so each body heads its
            // group of three.
            std::printf("| %s | %g | %d | %.4f | %.2f | %.3f %% |\n", density == 12 ? name : "", density, f.unknowns,
                        f.directivity, f.s11, 100 * f.balance);
        }
}

// ---- counts -----------------------------------------------------------------

void counts(int argc, char** argv) {
    const double wavelength = numerics::kSpeedOfLight / kFrequency;
    std::printf("| Body | Segments | Unknowns | Without the grading |\n|---|---|---|---|\n");
    // Cuts the surface at the default density twice, graded and with grading off, and prints both
    // segment and unknown counts in one row.
    const auto line = [&](const std::string& name, const fullwave::Surface& surface) {
        fullwave::SegmentOptions plain;
        plain.graded = false;
        const fullwave::Mesh graded = fullwave::buildMesh(fullwave::segment(surface, wavelength, fullwave::kDefaultPerWavelength));
        const fullwave::Mesh flat = fullwave::buildMesh(fullwave::segment(surface, wavelength, fullwave::kDefaultPerWavelength, plain));
        std::printf("| %s | %zu | %d | %zu, %d |\n", name.c_str(), graded.elements.size(), graded.unknowns, flat.elements.size(),
                    flat.unknowns);
    };
    line("validation horn, walls 3 mm", horns::validationHorn().surface);
    line("validation horn, thin shell", horns::thinValidationHorn().surface);
    line("open-ended guide, walls 3 mm", horns::openEndedGuide().surface);
    // argc and argv here are what main passes after the section name, so argv[0] is already the
    // first profile path.
    for (int i = 0; i < argc; ++i) {
        std::ifstream in(argv[i]);
        std::stringstream text;
        text << in.rdbuf();
        // Yields either a HornBody or a GeometryError. A file that fails prints the error's line
        // and is skipped, so the other profiles still get their rows.
        const auto body = fullwave::readProfileHorn(text.str(), {0.01, "cm"}, argv[i]);
        if (const auto* error = std::get_if<fullwave::GeometryError>(&body)) {
            std::printf("%s\n", error->line.c_str());
            continue;
        }
        std::string name = argv[i];
        // Keeps only the file name. With no '/', find_last_of returns npos, and npos + 1 wraps to
        // 0, so the whole string stays.
        name = name.substr(name.find_last_of('/') + 1);
        line(name, std::get<fullwave::HornBody>(body).surface);
    }
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    // The sheet plane and the short are in metres, hence the factor 1e3 for millimetres.
    std::printf("\nthe sheet of the validation horn: %zu segments, %d unknowns, %.2f mm in front of the short\n",
                solver.sheet().elements.size(), solver.sheet().unknowns,
                (solver.sheetPlane() - horns::validationGuide().shortZ) * 1e3);
}

// ---- rules ------------------------------------------------------------------

fullwave::Element element(fullwave::Point a, fullwave::Point b) {
    // Gives the length and unit direction of the chord from a to b. For example, (0, 0) to (3, 4)
    // gives length 5 and direction (0.6, 0.8).
    const double length = std::hypot(b.r - a.r, b.z - a.z);
    return {a, b, length, (b.r - a.r) / length, (b.z - a.z) / length, {-1, -1}, {-1, -1}};
}

// Applies a pair rule as a plain weighted sum of f at the rule's (u, v) points.
template <class F>
double integrate(const fullwave::PairRule& rule, const F& f) {
    double sum = 0;
    for (const fullwave::PairPoint& p : rule.points) sum += p.w * f(p.u, p.v);
    return sum;
}

void rules() {
    std::printf("Segment pairs on the model singularities\n\n");
    std::printf("| Integral | n = 5 (off the axis) | n = 8 (near the axis) |\n|---|---|---|\n");
    // p runs up the wall at radius r0 from z = 0 to 1, and q runs outward from p's top end, so the
    // two touch at one corner. The first three entries are absolute errors against the closed
    // forms in the code; for example, the integral of log|u − v| over the unit square is −3/2,
    // hence the + 1.5. The fourth entry is the self rule's point count.
    const auto pairs = [](double r0) {
        const fullwave::Element p = element({r0, 0}, {r0, 1}), q = element({r0, 1}, {r0 + 1, 1});
        const fullwave::PairRule& self = fullwave::pairRule(p, p, true);
        const fullwave::PairRule& touching = fullwave::pairRule(p, q, false);
        return std::vector<double>{
            std::abs(integrate(self, [](double u, double v) { return std::log(std::abs(u - v)); }) + 1.5),
            std::abs(integrate(touching, [](double u, double v) { return 1 / ((1 - u) + v); }) - 2 * std::log(2.0)),
            std::abs(integrate(touching, [](double u, double v) { return 0.5 * std::log((1 - u) * (1 - u) + v * v); }) -
                     (std::log(2.0) - 3 + kPi / 2) / 2),
            static_cast<double>(self.points.size())};
    };
    // Segments of length 1 at r = 10 are far from the axis; at r = 1, near it.
    const std::vector<double> far = pairs(10), near = pairs(1);
    const char* names[] = {"log\\|u − v\\|", "1/(u + v)", "log(u² + v²)/2"};
    for (int i = 0; i < 3; ++i) std::printf("| %s | %.2g | %.2g |\n", names[i], far[i], near[i]);
    std::printf("| points of the self rule | %.0f | %.0f |\n", far[3], near[3]);
    // This element starts on the axis, r = 0. The integral of 1/max(u, v) over the unit square is
    // exactly 2.
    const fullwave::Element pole = element({0, 0}, {1, 0});
    std::printf("| 1/max(u, v), a pole | | %.2g |\n",
                std::abs(integrate(fullwave::pairRule(pole, pole, true), [](double u, double v) { return 1 / std::max(u, v); }) - 2));

    std::printf("\nRing moments against the slow reference (relative to the family's largest)\n\n");
    const struct {
        const char* name;
        fullwave::Point p, q;
        double kappa;
    } cases[] = {
        {"far apart in z", {0.4, 0.0}, {0.3, 2.0}, 2 * kPi},    {"far, large rings", {3.0, 0.0}, {2.5, 1.0}, 2 * kPi},
        {"a tenth of the radius apart", {0.5, 0.0}, {0.5, 0.05}, 2 * kPi}, {"near, across a wall", {1.0, 0.0}, {1.03, 0.01}, 2 * kPi},
        {"d / rho = 1e-3", {0.5, 0.0}, {0.5005, 0.0}, 2 * kPi}, {"d / rho = 1e-6", {0.5, 0.0}, {0.5, 5e-7}, 2 * kPi},
        {"d / rho = 1e-10", {0.5, 0.0}, {0.5, 5e-11}, 2 * kPi}, {"near, large ring", {4.0, 0.0}, {4.0, 1e-3}, 2 * kPi},
        {"observation on the axis", {0.0, 0.3}, {0.4, 0.0}, 2 * kPi}, {"source on the axis", {0.2, 0.0}, {0.0, 0.1}, 2 * kPi},
        {"near the axis", {1e-4, 0.0}, {2e-4, 1e-4}, 2 * kPi},  {"static", {0.5, 0.0}, {0.45, 0.02}, 0.0},
    };
    double worst = 0;
    for (const auto& c : cases) {
        // Each moment family is compared with the slow reference and scaled by that family's
        // largest reference magnitude: three e moments and four g moments. worst then keeps the
        // largest relative error over every case and both families.
        const fullwave::RingMoments fast = fullwave::ringMoments(c.p, c.q, c.kappa), slow = slowRingMoments(c.p, c.q, c.kappa);
        double eScale = 0, gScale = 0, e = 0, g = 0;
        for (const cd& x : slow.e) eScale = std::max(eScale, std::abs(x));
        for (const cd& x : slow.g) gScale = std::max(gScale, std::abs(x));
        for (int k = 0; k < 3; ++k) e = std::max(e, std::abs(fast.e[k] - slow.e[k]) / eScale);
        for (int k = 0; k < 4; ++k) g = std::max(g, std::abs(fast.g[k] - slow.g[k]) / gScale);
        std::printf("%-28s e %.1e  g %.1e\n", c.name, e, g);
        worst = std::max({worst, e, g});
    }
    std::printf("worst %.1e\n", worst);

    std::printf("\nThe validation horn's matrix, default orders against high ones\n\n");
    const double wavelength = numerics::kSpeedOfLight / kFrequency, kappa = wavenumber(kFrequency);
    // Raises the pair orders above the defaults. The matrix, the horn's solution and the pattern
    // are each compared between the two settings.
    const fullwave::PairOrders high{10, 12, 10, 8, 6};
    for (const double density : {6.0, 12.0}) {
        const fullwave::Mesh mesh = fullwave::buildMesh(fullwave::segment(horns::validationHorn().surface, wavelength, density));
        for (const double alpha : {1.0, 0.5}) {
            // alpha 1 is printed as the EFIE and 0.5 as the CFIE; dear differs from normal only in
            // its orders.
            fullwave::Operator normal{kappa, alpha}, dear{kappa, alpha};
            dear.orders = high;
            const Eigen::MatrixXcd a = fullwave::systemMatrix(mesh, normal), b = fullwave::systemMatrix(mesh, dear);
            // Measures the largest entrywise difference relative to the largest entry of the
            // high-order matrix.
            std::printf("%g a wavelength, %s: %.1e of the largest entry\n", density, alpha == 1 ? "EFIE" : "CFIE",
                        (a - b).cwiseAbs().maxCoeff() / b.cwiseAbs().maxCoeff());
        }
    }
    fullwave::SolverSettings normal, dear;
    dear.orders = high;
    const fullwave::HornSolution a = fullwave::solveHorn(horns::validationHorn(), kFrequency, normal);
    const fullwave::HornSolution b = fullwave::solveHorn(horns::validationHorn(), kFrequency, dear);
    // The far-field figure is the largest difference in the E- and H-plane fields over the 0.1
    // degree grid.
    double field = 0;
    for (int k = 0; k <= kGrid; ++k) {
        const farfield::FarField x = a.pattern.at(k * 0.1 * kDegree), y = b.pattern.at(k * 0.1 * kDegree);
        field = std::max({field, std::abs(x.e - y.e), std::abs(x.h - y.h)});
    }
    std::printf("on the horn: directivity %.1e dB, |S11| %.3f dB, the field %.1e of the on-axis field\n",
                a.pattern.directivityDb() - b.pattern.directivityDb(),
                20 * std::log10(std::abs(a.s11)) - 20 * std::log10(std::abs(b.s11)), field);

    std::printf("\nThe far field and the port of the validation horn\n\n");
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    const fullwave::HornSolution s = solver.solve(kFrequency);
    const Eigen::VectorXcd sheet = fullwave::sheetCurrents(solver.sheet(), horns::validationGuide());
    const fullwave::Currents sources[] = {{&solver.walls(), &s.currents}, {&solver.sheet(), &sheet}};
    const fullwave::FarFieldInterpolant& interpolant = s.pattern.field();
    // 18000 steps across pi give 0.01 degree spacing and 18001 directions.
    constexpr int kDirections = 18000;
    double peak = 0, off = 0;
    // The first pass finds the peak of the directly radiated field, so the interpolant's error
    // below can be given as a fraction of it.
    for (int k = 0; k <= kDirections; ++k) {
        const fullwave::FarFieldComponents d = fullwave::radiate(sources, kappa, kPi * k / kDirections);
        peak = std::max({peak, std::abs(d.theta), std::abs(d.phi)});
    }
    for (int k = 0; k <= kDirections; ++k) {
        // Shifts directions by up to 6 × 1.3e-5 rad, following k mod 7, so most test directions
        // lie off the uniform 0.01 degree grid.
        const double theta = kPi * k / kDirections + (k % 7) * 1.3e-5;
        const fullwave::FarFieldComponents d = fullwave::radiate(sources, kappa, theta), i = interpolant.at(theta);
        off = std::max({off, std::abs(d.theta - i.theta), std::abs(d.phi - i.phi)});
    }
    std::printf("interpolant: kR %.2f, %d samples, %.1e of the peak field at %d directions\n", interpolant.bandwidth(),
                interpolant.samples(), off / peak, kDirections + 1);
    // Integrates with composite Gauss-Legendre: 400 panels of 8 points, 3200 direct radiations in
    // all. Each theta is placed within its panel by the node g.t[i].
    constexpr int kPanels = 400;
    const numerics::Quadrature g = numerics::gaussLegendre(8);
    double slow = 0;
    for (int k = 0; k < kPanels; ++k)
        for (std::size_t i = 0; i < g.t.size(); ++i) {
            const double theta = kPi * (k + g.t[i]) / kPanels;
            const fullwave::FarFieldComponents d = fullwave::radiate(sources, kappa, theta);
            slow += g.w[i] * (std::norm(d.theta) + std::norm(d.phi)) * std::sin(theta);
        }
    // Scales the sum by the panel width pi/kPanels times a further pi before it is set against
    // s.radiatedPower. The printed ratio minus one is zero when the two agree.
    slow *= kPi * kPi / kPanels;
    std::printf("radiated power: the rule against %d direct evaluations, %.1e\n", kPanels * 8, s.radiatedPower / slow - 1);
    // Reports the relative residual of the guide-mode fit at the sheet plane, which tells how well
    // the port reads its waves.
    const fullwave::GuideWaves waves = fullwave::guideWaves(sources, horns::validationGuide(), solver.sheetPlane(), kappa);
    std::printf("the port's fit: relative residual %.1e\n", waves.residual);
}

// ---- sphere -----------------------------------------------------------------

void sphereFigures() {
    // A huge wavelength per segment, together with at least one segment a piece and no grading,
    // makes every arc exactly one segment, so the pole-to-pole count is set by mie::sphere's
    // pieces.
    constexpr fullwave::SegmentOptions kArcPerSegment{.leastPerPiece = 1, .graded = false};
    const auto settings = [&](fullwave::Equation equation) {
        fullwave::SolverSettings s;
        s.equation = equation;
        s.perWavelength = 1e-6;  // every arc one segment
        s.cut = kArcPerSegment;
        return s;
    };
    std::printf("| ka | Segments, pole to pole | Per λ | Unknowns | EFIE | CFIE |\n|---|---|---|---|---|---|\n");
    // The printed density is pieces divided by ka/2; for example, 150 pieces at ka 10 give 30.
    for (const auto& [ka, pieces] : {std::pair{1.0, 32}, std::pair{5.0, 80}, std::pair{10.0, 150}}) {
        const auto e = fullwave::solveScattering(mie::sphere(pieces), ka, settings(fullwave::Equation::electric));
        const auto c = fullwave::solveScattering(mie::sphere(pieces), ka, settings(fullwave::Equation::combined));
        const auto [el, ep] = mie::worstAgainstSeries(e.field, ka);
        const auto [cl, cp] = mie::worstAgainstSeries(c.field, ka);
        std::printf("| %g | %d | %g | %d | %.3f dB, %.2f° | %.3f dB, %.2f° |\n", ka, pieces, pieces / (ka / 2), e.mesh.unknowns, el,
                    ep, cl, cp);
    }
    const fullwave::Surface surface = mie::sphere(48);
    const fullwave::Mesh mesh = fullwave::buildMesh(fullwave::segment(surface, 1, 1e-6, kArcPerSegment));
    // Uses the LU's reciprocal condition estimate of the sphere's matrix at a given ka and alpha;
    // a value near zero marks a near-singular system.
    const auto rcond = [&](double ka, double alpha) { return fullwave::systemMatrix(mesh, {ka, alpha}).partialPivLu().rcond(); };
    // Maximising −rcond finds the EFIE's condition minimum between ka 4.30 and 4.60 to 1e-5. Both
    // equations are then solved at that ka and checked against the Mie series.
    const double ka = numerics::goldenSectionMaximum([&](double x) { return -rcond(x, 1); }, 4.30, 4.60, 1e-5).x;
    const auto e = fullwave::solveScattering(surface, ka, settings(fullwave::Equation::electric));
    const auto c = fullwave::solveScattering(surface, ka, settings(fullwave::Equation::combined));
    const auto [el, ep] = mie::worstAgainstSeries(e.field, ka);
    const auto [cl, cp] = mie::worstAgainstSeries(c.field, ka);
    std::printf("\nthe 48-chord sphere's first interior resonance: ka %.4f; rcond EFIE %.1e CFIE %.1e (at ka 4: %.1e, %.1e); "
                "currents differ %.1f times the CFIE's norm; EFIE %.3f dB %.2f°, CFIE %.3f dB %.2f°\n",
                ka, rcond(ka, 1), rcond(ka, 0.5), rcond(4, 1), rcond(4, 0.5), (e.currents - c.currents).norm() / c.currents.norm(), el,
                ep, cl, cp);
}

// ---- resonances -------------------------------------------------------------

struct Scan {
    std::vector<double> frequency, efie, cfie;  // GHz, reciprocal condition estimates
};

// Scans from..to in GHz. The 1e-9 slack keeps the last frequency, since 9 + 200 × 0.01 can round
// just above 11. Each step fills and factorises two matrices on the same cut, which is why the
// section is slow.
Scan scan(const fullwave::HornSolver& solver, double from, double to, double step) {
    Scan s;
    for (int i = 0; from + i * step <= to + 1e-9; ++i) {
        const double f = from + i * step, kappa = wavenumber(f * 1e9);
        s.frequency.push_back(f);
        s.efie.push_back(fullwave::systemMatrix(solver.walls(), {kappa, 1.0}).partialPivLu().rcond());
        s.cfie.push_back(fullwave::systemMatrix(solver.walls(), {kappa, 0.5}).partialPivLu().rcond());
    }
    return s;
}

// Reports strict local minima only: the two ends are never reported, and a flat bottom of equal
// values yields nothing.
std::vector<std::size_t> dips(const std::vector<double>& v) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        if (v[i] < v[i - 1] && v[i] < v[i + 1]) at.push_back(i);
    return at;
}

// Sorts a copy and takes the upper middle element; 201 values give index 100.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The EFIE's dip between lo and hi GHz by golden section, and the two
// equations' solutions there.
void atDip(const fullwave::HornSolver& electric, const fullwave::HornSolver& combined, double lo, double hi) {
    const auto rcond = [&](double f) { return fullwave::systemMatrix(electric.walls(), {wavenumber(f * 1e9), 1.0}).partialPivLu().rcond(); };
    // The golden-section tolerance is a millionth of the search interval, so 0.1 GHz is resolved
    // to 1e-7 GHz.
    const double f = numerics::goldenSectionMaximum([&](double x) { return -rcond(x); }, lo, hi, (hi - lo) * 1e-6).x;
    const fullwave::HornSolution a = electric.solve(f * 1e9), b = combined.solve(f * 1e9);
    double field = 0;
    for (int k = 0; k <= kGrid; ++k) {
        const farfield::FarField x = a.pattern.at(k * 0.1 * kDegree), y = b.pattern.at(k * 0.1 * kDegree);
        field = std::max({field, std::abs(x.e - y.e), std::abs(x.h - y.h)});
    }
    // Evaluates the CFIE's condition at the EFIE's dip frequency, on the combined solver's own
    // cut.
    const double cfie = fullwave::systemMatrix(combined.walls(), {wavenumber(f * 1e9), 0.5}).partialPivLu().rcond();
    std::printf("| %.3f GHz | %.1e / %.1e | %+.3f %% / %+.3f %% | %.3f / %.3f | %.2f / %.2f | %.1f | %.1e |\n", f, rcond(f), cfie,
                100 * a.powerBalance, 100 * b.powerBalance, a.pattern.directivityDb(), b.pattern.directivityDb(),
                20 * std::log10(std::abs(a.s11)), 20 * std::log10(std::abs(b.s11)),
                (a.currents - b.currents).norm() / b.currents.norm(), field);
}

// Both solvers are cut once at the top of the band, 11 GHz, and every lower frequency reuses that
// cut, as a band solve does.
void resonances() {
    fullwave::SolverSettings electric, combined;
    electric.equation = fullwave::Equation::electric;
    combined.equation = fullwave::Equation::combined;
    {
        const fullwave::HornSolver e(horns::validationHorn(), 11e9, electric), c(horns::validationHorn(), 11e9, combined);
        const Scan s = scan(e, 9, 11, 0.01);
        std::printf("9 to 11 GHz in steps of 0.01 GHz, cut for 11 GHz (%d unknowns): EFIE median %.1e, CFIE %.1e to %.1e\n",
                    e.walls().unknowns, median(s.efie), *std::min_element(s.cfie.begin(), s.cfie.end()),
                    *std::max_element(s.cfie.begin(), s.cfie.end()));
        std::printf("EFIE dips (local minima below a tenth of the median):");
        std::vector<double> deep;
        // Keeps as resonances only the dips that fall below a tenth of the median EFIE condition.
        for (const std::size_t i : dips(s.efie))
            if (s.efie[i] < 0.1 * median(s.efie)) {
                std::printf(" %.2f GHz (%.1e)", s.frequency[i], s.efie[i]);
                deep.push_back(s.frequency[i]);
            }
        std::printf("\n\n| Dip | rcond EFIE / CFIE | power balance | directivity (dBi) | \\|S11\\| (dB) | currents differ | pattern differs |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        // Refines each dip within ±0.05 GHz, five scan steps to either side.
        for (const double f : deep) atDip(e, c, f - 0.05, f + 0.05);
    }
    {
        // A wider band on a cut for 14.5 GHz, scanned coarser in steps of 0.05 GHz. It uses the
        // EFIE only, and lists every local minimum.
        const fullwave::HornSolver e(horns::validationHorn(), 14.5e9, electric);
        const Scan s = scan(e, 7.1, 14.5, 0.05);
        std::printf("\n7.1 to 14.5 GHz in steps of 0.05 GHz, cut for 14.5 GHz (%d unknowns): EFIE median %.1e; local minima:",
                    e.walls().unknowns, median(s.efie));
        for (const std::size_t i : dips(s.efie)) std::printf(" %.2f (%.1e)", s.frequency[i], s.efie[i]);
        std::printf("\n");
    }
    // At the design frequency and default density, the two equations are compared on the figures
    // the report would print.
    const Figures a = solved(horns::validationHorn(), fullwave::kDefaultPerWavelength, true, fullwave::Equation::electric);
    const Figures b = solved(horns::validationHorn(), fullwave::kDefaultPerWavelength, true, fullwave::Equation::combined);
    std::printf("\nat 10 GHz: directivity %.4f (EFIE) %.4f (CFIE) dBi, |S11| %.2f and %.2f dB\n", a.directivity, b.directivity, a.s11, b.s11);
}

// ---- guides -----------------------------------------------------------------

// The open-ended guide of the validation horn (radius 12.5 mm, walls 3 mm)
// made shorter and shorter: where the port can still read its waves.
void guides() {
    // a is the guide radius and w the wall thickness, both in metres.
    const double a = 12.5e-3, w = 3e-3;
    std::printf("| Guide length | Sheet from the short | Power balance | \\|S11\\| (dB) |\n|---|---|---|---|\n");
    for (const double ratio : {1.0, 1.1, 1.15, 1.2, 1.3, 1.5, 2.0, 2.4}) {
        // The guide length is ratio × a; for example, 1.5 gives 18.75 mm.
        const double g = ratio * a;
        // The closed profile starts on the axis at the short, z = −g, runs out to the inner wall
        // and up to the aperture at z = 0, across the wall top, down the outer wall to −g − w, and
        // back to the axis.
        const fullwave::HornBody body{{{fullwave::Path{{{0, -g}, {a, -g}, {a, 0}, {a + w, 0}, {a + w, -g - w}, {0, -g - w}}}}},
                                      {a, -g, 0}};
        // A guide too short for the solver or the port throws. The exception's message then takes
        // the row's cells, and the loop goes on to the next length.
        try {
            const fullwave::HornSolver solver(body, kFrequency);
            const fullwave::HornSolution s = solver.solve(kFrequency);
            // Adding g gives the sheet's distance from the short at z = −g, in millimetres.
            std::printf("| %.2f a_w | %.2f mm | %+.3f %% | %.2f |\n", ratio, (solver.sheetPlane() + g) * 1e3, 100 * s.powerBalance,
                        20 * std::log10(std::abs(s.s11)));
        } catch (const std::exception& e) {
            std::printf("| %.2f a_w | %s | | |\n", ratio, e.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Reads the section name from argv[1]; an empty string when none is given, which falls to the
    // usage line.
    const std::string section = argc > 1 ? argv[1] : "";
    if (section == "counts") {
        // Skips the program and section names, so counts sees only the profile paths.
        counts(argc - 2, argv + 2);
    } else if (section == "rules") {
        rules();
    } else if (section == "convergence") {
        convergence();
    } else if (section == "sphere") {
        sphereFigures();
    } else if (section == "resonances") {
        resonances();
    } else if (section == "guides") {
        guides();
    } else if (section == "solve" && argc > 2) {
        // atof returns 0 for text that is not a number, and that density goes to the solver as it
        // is.
        const Figures f = solved(horns::validationHorn(), std::atof(argv[2]));
        // Each complex double entry takes 16 bytes, so n unknowns need 16 n² bytes. For example,
        // 1000 unknowns come to 15625 KiB.
        std::printf("%d unknowns, a matrix of %.0f KiB; directivity %.4f dBi, |S11| %.2f dB\n", f.unknowns,
                    16.0 * f.unknowns * f.unknowns / 1024, f.directivity, f.s11);
    } else {
        // An unknown section, or solve without a density, prints the usage and exits with status
        // 2.
        std::fprintf(stderr, "usage: fullwave-figures counts PROFILE... | rules | convergence | sphere | resonances | guides | solve DENSITY\n");
        return 2;
    }
    return 0;
}
