// The full-wave solver against the stored full-wave references: openEMS's
// FDTD runs of the validation horn on three meshes (validation/fdtd/) and
// MEEP's body-of-revolution FDTD runs (validation/meep/) of the same horn
// and of horns the solver was not tuned for, each on two to four grids.
//
// A staircased FDTD run converges slowly and from one side, so a reference
// is taken where its own refinement says it has converged: the openEMS
// meshes give a trend, and the solver must lie within their spread or
// beyond the finest mesh on the side the trend points to; a MEEP figure is
// compared only where its last refinement moved it by less than half the
// agreement asked of the solver. docs/fullwave.md gives the figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "fullwave/conical_horn.hpp"
#include "fullwave/solver.hpp"
#include "validation/stored_runs.hpp"

namespace {

using farfield::Plane;
using stored::kPi;

constexpr double kSpeedOfLight = 299792458.0;  // m/s
constexpr double kFrequency = 10e9;            // every stored horn's
constexpr fullwave::LengthScale kMillimetre{1e-3, "mm"};

double wavelengthMm(double frequencyHz) { return kSpeedOfLight / frequencyHz * 1e3; }

// ---- the compared figures ---------------------------------------------------

enum Figure {
    kDirectivity,    // dBi
    kBeamwidth3E,    // degrees, full width
    kBeamwidth3H,
    kBeamwidth10E,
    kBeamwidth10H,
    kPhaseCentreE,   // wavelengths behind the aperture
    kPhaseCentreH,
    kCrossPolarPeak, // dB, the 45 degree plane's, 0 to 90 degrees
    kBackLobe,       // dB, the co-polar level at 180 degrees
    kS11,            // dB, at 10 GHz in the throat plane
    kFigures
};

constexpr const char* kNames[kFigures] = {
    "directivity (dBi)",          "3 dB E-plane beamwidth (deg)", "3 dB H-plane beamwidth (deg)",
    "10 dB E-plane beamwidth (deg)", "10 dB H-plane beamwidth (deg)", "E-plane phase centre (wavelengths)",
    "H-plane phase centre (wavelengths)", "cross-polar peak (dB)", "back lobe (dB)", "|S11| (dB)",
};

// The agreement the solver must reach with a converged reference; |S11|'s
// only where the reference lies below -20 dB.
constexpr double kAgreement[kFigures] = {0.15, 0.5, 0.5, 1, 1, 0.1, 0.03, 0.5, 2, 3};
constexpr double kS11Floor = -20;

using Figures = std::array<double, kFigures>;

// The solver's figures by the product's own analysis: beam edges and phase
// centres of the interpolated pattern, its cross-polar peak and back lobe.
Figures figuresOf(const fullwave::HornSolution& s) {
    const fullwave::HornFarField& p = s.pattern;
    auto width = [&](Plane plane, double level) {
        return stored::fullWidthDegrees(farfield::firstCrossing(p, plane, level));
    };
    auto centre = [&](Plane plane) {
        const double edge = farfield::firstCrossing(p, plane, farfield::kTenthPower).value_or(kPi / 2);
        return farfield::phaseCentreWavelengths(p, plane, edge).value_or(NAN);
    };
    return {p.directivityDb(),
            width(Plane::E, farfield::kHalfPower),
            width(Plane::H, farfield::kHalfPower),
            width(Plane::E, farfield::kTenthPower),
            width(Plane::H, farfield::kTenthPower),
            centre(Plane::E),
            centre(Plane::H),
            10 * std::log10(farfield::crossPolarPeak(p).power),
            20 * std::log10(std::abs(p.at(kPi).e)),
            20 * std::log10(std::abs(s.s11))};
}

// 4 |A(0)|^2 / int (|A|^2 + |B|^2) sin theta dtheta of a run's cuts, by the
// trapezoid rule on their 0.1 degree grid (a few 1e-5 dB from the exact
// integral of so smooth an integrand).
double sampledDirectivityDb(const stored::FarField& cuts) {
    double integral = 0;
    for (std::size_t i = 1; i < cuts.e.theta.size(); ++i) {
        auto f = [&](std::size_t k) {
            return (std::norm(cuts.e.field[k]) + std::norm(cuts.h.field[k])) * std::sin(cuts.e.theta[k]);
        };
        integral += (cuts.e.theta[i] - cuts.e.theta[i - 1]) * (f(i) + f(i - 1)) / 2;
    }
    return 10 * std::log10(4 / integral);
}

double s11At(const std::vector<stored::S11Point>& band, double frequencyGhz) {
    for (const stored::S11Point& point : band)
        if (std::abs(point.frequencyGhz - frequencyGhz) < 1e-6) return point.db;
    throw std::runtime_error("no S11 at " + std::to_string(frequencyGhz) + " GHz");
}

// A run's figures by the sampled rules of stored_runs.hpp.
Figures figuresOf(const stored::FarField& cuts, double directivityDb, double s11Db) {
    auto plane = [&](Plane p) { return cuts.copolar(p); };
    return {directivityDb,
            stored::fullWidthDegrees(stored::sampledEdge(plane(Plane::E), 3)),
            stored::fullWidthDegrees(stored::sampledEdge(plane(Plane::H), 3)),
            stored::fullWidthDegrees(stored::sampledEdge(plane(Plane::E), 10)),
            stored::fullWidthDegrees(stored::sampledEdge(plane(Plane::H), 10)),
            stored::sampledPhaseCentre(plane(Plane::E)).value_or(NAN),
            stored::sampledPhaseCentre(plane(Plane::H)).value_or(NAN),
            stored::peakLevelDb(cuts.cross45),
            cuts.e.levelDb.back(),
            s11Db};
}

// ---- the horns --------------------------------------------------------------

fullwave::HornBody cone(const fullwave::ConeDimensions& mm) {
    auto checked = fullwave::conicalHorn(mm, kMillimetre);
    if (const auto* error = std::get_if<fullwave::GeometryError>(&checked)) throw std::runtime_error(error->line);
    return std::get<fullwave::HornBody>(checked);
}

// The validation horn as built for openEMS and MEEP.
fullwave::HornBody validationHorn() { return cone({45, 150, 12.5, 30, 3}); }

// A horn of the given ka and S at 10 GHz on the default guide and walls,
// as validation/meep/conical_horn.py builds it.
fullwave::HornBody hornOf(double ka, double s) {
    const double lambda = wavelengthMm(kFrequency);
    const double a = ka * lambda / (2 * kPi);
    return cone({a, a * a / (2 * lambda * s), 0.417 * lambda, 1.0 * lambda, 0.1 * lambda});
}

const Figures& solvedValidationHorn() {
    static const Figures figures = figuresOf(fullwave::solveHorn(validationHorn(), kFrequency));
    return figures;
}

// ---- openEMS -----------------------------------------------------------------

// A run's |S11| at 10 GHz, from its metadata.json: the one number the
// test reads there, so a plain search serves.
double metadataS11Db(const std::string& folder) {
    std::ifstream in(folder + "/metadata.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string key = "\"s11_db\": ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error(folder + ": no s11_db");
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The three meshes, coarse to fine.
std::vector<Figures> fdtdMeshes() {
    std::vector<Figures> meshes;
    for (const char* cell : {"cell-1.0mm", "cell-0.75mm", "cell-0.5mm"}) {
        const std::string folder = stored::kFdtd + cell;
        const auto summary = stored::readCsv(folder + "/directivity.csv",
                                             "frequency_ghz,aperture_radius_mm,slant_length_mm,directivity_dbi");
        meshes.push_back(figuresOf(stored::readFarField(folder), summary.at(0).at(3), metadataS11Db(folder)));
    }
    return meshes;
}

// Within the meshes' spread, or beyond the finest on the side the last
// refinement moved towards.
bool withinOrBeyondTheTrend(double value, const std::vector<Figures>& meshes, int figure) {
    double lo = INFINITY, hi = -INFINITY;
    for (const Figures& mesh : meshes) {
        lo = std::min(lo, mesh[figure]);
        hi = std::max(hi, mesh[figure]);
    }
    if (lo <= value && value <= hi) return true;
    const double finest = meshes.back()[figure], trend = finest - meshes[meshes.size() - 2][figure];
    return (value - finest) * trend >= 0;
}

TEST(FullWaveSolver, ValidationHornLiesWithinOrBeyondTheFdtdTrend) {
    const std::vector<Figures> meshes = fdtdMeshes();
    const Figures& ours = solvedValidationHorn();
    for (int figure = 0; figure < kFigures; ++figure) {
        // The H-plane phase centre: openEMS's three meshes agree to 0.005
        // wavelengths and drift away from the solver, MEEP's finer grids
        // towards it; it must lie within the agreement of the finest mesh.
        if (figure == kPhaseCentreH) {
            EXPECT_NEAR(ours[figure], meshes.back()[figure], kAgreement[figure]) << kNames[figure];
            continue;
        }
        EXPECT_TRUE(withinOrBeyondTheTrend(ours[figure], meshes, figure))
            << kNames[figure] << ": " << ours[figure] << " against " << meshes[0][figure] << ", "
            << meshes[1][figure] << ", " << meshes[2][figure];
    }
}

// ---- MEEP --------------------------------------------------------------------

struct MeepRun {
    int resolution;  // pixels a wavelength
    Figures figures;
};

// A horn's runs, coarse to fine.
std::vector<MeepRun> meepRuns(const std::string& horn, std::initializer_list<int> resolutions) {
    std::vector<MeepRun> runs;
    for (int resolution : resolutions) {
        const std::string folder = stored::kMeep + horn + "/res-" + std::to_string(resolution);
        const stored::FarField cuts = stored::readFarField(folder);
        runs.push_back({resolution, figuresOf(cuts, sampledDirectivityDb(cuts), s11At(stored::readS11(folder), 10))});
    }
    return runs;
}

// A figure compared with MEEP: the reference is the finest grid's, which
// the last refinement moved by less than half the agreement asked.
struct Comparison {
    int figure;
    double ours, reference, lastMove;
};

std::vector<Comparison> compareWithMeep(const Figures& ours, const std::vector<MeepRun>& runs,
                                        std::initializer_list<int> figures) {
    std::vector<Comparison> comparisons;
    const Figures& finest = runs.back().figures;
    const Figures& before = runs[runs.size() - 2].figures;
    for (int figure : figures)
        comparisons.push_back({figure, ours[figure], finest[figure], std::abs(finest[figure] - before[figure])});
    return comparisons;
}

void expectAgreement(const std::vector<Comparison>& comparisons, const std::string& horn) {
    for (const Comparison& c : comparisons) {
        SCOPED_TRACE(horn + ": " + kNames[c.figure]);
        EXPECT_LT(c.lastMove, kAgreement[c.figure] / 2) << "the reference has not converged";
        if (c.figure == kS11) {
            EXPECT_LT(c.reference, kS11Floor);
        }
        EXPECT_NEAR(c.ours, c.reference, kAgreement[c.figure]);
    }
}

TEST(FullWaveSolver, ValidationHornAgreesWithMeep) {
    const std::vector<MeepRun> runs = meepRuns("validation-horn", {80, 120});
    expectAgreement(compareWithMeep(solvedValidationHorn(), runs,
                                    {kDirectivity, kBeamwidth3E, kBeamwidth3H, kBeamwidth10E, kBeamwidth10H,
                                     kPhaseCentreH, kCrossPolarPeak, kBackLobe, kS11}),
                    "validation horn");
}

// A comparison that passes any horn proves nothing: the validation horn
// with its slant length or its guide a little off must miss MEEP's figures
// somewhere.
TEST(FullWaveSolver, AnotherHornMissesTheValidationHornsFigures) {
    const std::vector<MeepRun> runs = meepRuns("validation-horn", {80, 120});
    for (const fullwave::ConeDimensions& other :
         {fullwave::ConeDimensions{45, 140, 12.5, 30, 3}, fullwave::ConeDimensions{45, 160, 12.5, 30, 3},
          fullwave::ConeDimensions{45, 150, 11.5, 30, 3}}) {
        const Figures ours = figuresOf(fullwave::solveHorn(cone(other), kFrequency));
        int missed = 0;
        for (const Comparison& c : compareWithMeep(ours, runs, {kDirectivity, kBeamwidth3E, kBeamwidth3H,
                                                                kBeamwidth10E, kBeamwidth10H, kPhaseCentreH,
                                                                kCrossPolarPeak, kBackLobe, kS11}))
            missed += !(std::abs(c.ours - c.reference) <= kAgreement[c.figure]);
        EXPECT_GE(missed, 1) << "L " << other.slantLength << " mm, a_w " << other.guideRadius << " mm";
    }
}

// Horns the solver was not tuned for, at 10 GHz on the default guide and
// walls, against MEEP's finest grid: the figures that grid has converged,
// its last refinement's move below half the agreement. Where MEEP has not
// (a wide flare's E-plane pattern has a shoulder near -3 and -10 dB that
// the staircase moves from grid to grid), its runs still approach the
// solver: docs/fullwave.md has every figure.
struct UntunedHorn {
    const char* folder;
    double ka, s;
    std::initializer_list<int> resolutions;
    std::initializer_list<int> figures;
};

const UntunedHorn kUntunedHorns[] = {
    {"ka05-s0.10", 5, 0.1, {80, 160},
     {kDirectivity, kBeamwidth3E, kBeamwidth3H, kBeamwidth10E, kBeamwidth10H, kPhaseCentreE, kPhaseCentreH,
      kCrossPolarPeak, kBackLobe}},
    {"ka08-s0.40", 8, 0.4, {80, 160}, {kBeamwidth3H}},
    {"ka12-s0.30", 12, 0.3, {80, 160},
     {kDirectivity, kBeamwidth3E, kBeamwidth3H, kBeamwidth10H, kPhaseCentreH, kBackLobe}},
    {"ka16-s0.35", 16, 0.35, {80, 160},
     {kDirectivity, kBeamwidth3E, kBeamwidth3H, kBeamwidth10H, kPhaseCentreE, kPhaseCentreH, kBackLobe, kS11}},
};

TEST(FullWaveSolver, HornsNotTunedForAgreeWithMeepWhereItHasConverged) {
    for (const UntunedHorn& horn : kUntunedHorns) {
        const Figures ours = figuresOf(fullwave::solveHorn(hornOf(horn.ka, horn.s), kFrequency));
        expectAgreement(compareWithMeep(ours, meepRuns(horn.folder, horn.resolutions), horn.figures), horn.folder);
    }
}

// S11 over the band, from one solver cut at the band's top, against MEEP's
// finest grid wherever both of MEEP's grids put it below -20 dB and agree
// to half the agreement asked. VELMOR_SWEEP_THINNING=k (the sanitizers'
// run) keeps every k-th frequency.
TEST(FullWaveSolver, S11OverTheBandAgreesWithMeep) {
    const std::vector<stored::S11Point> fine = stored::readS11(stored::kMeep + "validation-horn/res-120");
    const std::vector<stored::S11Point> coarse = stored::readS11(stored::kMeep + "validation-horn/res-80");
    ASSERT_EQ(fine.size(), coarse.size());
    const char* thinning = std::getenv("VELMOR_SWEEP_THINNING");
    const std::size_t stride = thinning ? std::max(1, std::atoi(thinning)) : 1;
    const fullwave::HornSolver solver(validationHorn(), fine.back().frequencyGhz * 1e9);
    for (std::size_t i = 0; i < fine.size(); i += stride) {
        SCOPED_TRACE(std::to_string(fine[i].frequencyGhz) + " GHz");
        ASSERT_EQ(fine[i].frequencyGhz, coarse[i].frequencyGhz);
        ASSERT_LT(std::max(fine[i].db, coarse[i].db), kS11Floor);
        ASSERT_LT(std::abs(fine[i].db - coarse[i].db), kAgreement[kS11] / 2);
        const fullwave::HornSolution s = solver.solve(fine[i].frequencyGhz * 1e9);
        EXPECT_NEAR(20 * std::log10(std::abs(s.s11)), fine[i].db, kAgreement[kS11]);
    }
}

}  // namespace
