// The aperture model against Maxwell's equations: the far field of one
// conical horn simulated in full wave (FDTD, validation/fdtd/conical_horn.py)
// and stored in validation/fdtd/results/, read here and compared with
// HornPattern for the same ka and S.
//
// The stored run has 0.75 mm cells (lambda/40); the run with 0.5 mm cells
// (lambda/60) is the convergence check. Every tolerance below is the
// difference measured on either mesh, rounded up, so that a change to the
// model, the comparison or the stored data shows; docs/validation.md gives
// the figures and what they mean.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aperture/horn_pattern.hpp"
#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "validation/stored_runs.hpp"

namespace {

using farfield::Plane;
using stored::Cut;
using stored::fullWidthDegrees;
using stored::kDegree;
using stored::kPi;
using stored::peakLevelDb;
using stored::sampledEdge;
using stored::sampledPhaseCentre;

constexpr double kSpeedOfLight = 299792458.0;  // m/s

const std::string kStoredRun = stored::kFdtd + "cell-0.75mm";
const std::string kFinerRun = stored::kFdtd + "cell-0.5mm";

// ---- the stored run --------------------------------------------------------

struct FullWaveRun {
    double frequencyGhz = 0, radiusMm = 0, slantMm = 0, directivityDbi = 0;
    stored::FarField cuts;

    double wavelengthMm() const { return kSpeedOfLight / (frequencyGhz * 1e9) * 1e3; }
    double ka() const { return 2 * kPi * radiusMm / wavelengthMm(); }
    double s() const { return radiusMm * radiusMm / (2 * wavelengthMm() * slantMm); }
    const Cut& copolar(Plane plane) const { return cuts.copolar(plane); }
};

FullWaveRun readRun(const std::string& folder) {
    FullWaveRun run;
    const auto summary = stored::readCsv(folder + "/directivity.csv",
                                         "frequency_ghz,aperture_radius_mm,slant_length_mm,directivity_dbi");
    if (summary.size() != 1 || summary[0].size() != 4) throw std::runtime_error(folder + ": one summary row");
    run.frequencyGhz = summary[0][0];
    run.radiusMm = summary[0][1];
    run.slantMm = summary[0][2];
    run.directivityDbi = summary[0][3];
    run.cuts = stored::readFarField(folder);
    return run;
}

const FullWaveRun& storedRun() {
    static const FullWaveRun run = readRun(kStoredRun);
    return run;
}

const FullWaveRun& finerRun() {
    static const FullWaveRun run = readRun(kFinerRun);
    return run;
}

// ---- the compared quantities -----------------------------------------------

// What the comparison looks at, of a run or of the model: per principal
// plane the 3 and 10 dB beamwidths (degrees) and the phase centre
// (wavelengths behind the aperture); the directivity and the 45 degree
// cross-polar peak (dB). NaN where a run's pattern has no such value.
struct PlaneQuantities {
    double beamwidth3Db, beamwidth10Db, phaseCentre;
};

struct Quantities {
    PlaneQuantities e, h;
    double directivityDb, crossPolarPeakDb;
    const PlaneQuantities& plane(Plane p) const { return p == Plane::E ? e : h; }
};

Quantities quantitiesOf(const FullWaveRun& run) {
    auto plane = [&](Plane p) {
        const Cut& cut = run.copolar(p);
        return PlaneQuantities{fullWidthDegrees(sampledEdge(cut, 3)), fullWidthDegrees(sampledEdge(cut, 10)),
                               sampledPhaseCentre(cut).value_or(NAN)};
    };
    return {plane(Plane::E), plane(Plane::H), run.directivityDbi, peakLevelDb(run.cuts.cross45)};
}

Quantities quantitiesOf(const aperture::HornPattern& model) {
    auto plane = [&](Plane p) {
        const double edge10 = farfield::firstCrossing(model, p, farfield::kTenthPower).value();
        return PlaneQuantities{fullWidthDegrees(farfield::firstCrossing(model, p, farfield::kHalfPower)),
                               fullWidthDegrees(edge10), farfield::phaseCentreWavelengths(model, p, edge10).value()};
    };
    return {plane(Plane::E), plane(Plane::H), model.directivityDb(),
            10 * std::log10(farfield::crossPolarPeak(model).power)};
}

// The worst level difference between two patterns over a main beam: every
// sample of the cut up to `edge` radians, against level(theta).
template <class Level>
double mainBeamLevelDifference(const Cut& cut, double edge, const Level& level) {
    double worst = 0;
    for (std::size_t i = 0; i < cut.theta.size() && cut.theta[i] <= edge; ++i)
        worst = std::max(worst, std::abs(cut.levelDb[i] - level(i, cut.theta[i])));
    return worst;
}

// ---- the tolerances --------------------------------------------------------

// Each is the larger of the differences measured against the model on the
// stored (0.75 mm) and the finer (0.5 mm) mesh, rounded up, and larger than
// what the finer mesh moves the full-wave value, so that no agreement rests
// on one mesh's luck. Where the first-order estimate at zero cell size,
// 3 f(0.5) - 2 f(0.75), lies further from the model, the tolerance covers
// it too: the directivity's (0.08 dB) and the H-plane phase centre's
// (0.007 lambda). Measured (stored mesh / finer mesh, and the move):
//   main-beam level   E 0.37 / 0.25 dB, moved 0.12;   H 0.75 / 0.60, 0.14
//   3 dB beamwidth    E 0.83 / 0.59 deg, 0.25;       H 0.89 / 0.74, 0.15
//   10 dB beamwidth   E 0.52 / 0.41 deg, 0.12;       H 1.52 / 1.23, 0.29
//   phase centre      E 0.86 / 0.64 lambda, 0.22;    H 0.0014 / 0.0009, 0.0023
//   directivity       0.018 / 0.012 dB, 0.031
//   cross-polar peak  1.73 / 1.31 dB, 0.42
struct PlaneTolerances {
    double mainBeamDb, beamwidth3Db, beamwidth10Db, phaseCentre;
};
constexpr PlaneTolerances kE{0.4, 0.9, 0.6, 0.9};
constexpr PlaneTolerances kH{0.8, 0.9, 1.6, 0.01};
constexpr double kDirectivityDb = 0.1;
constexpr double kCrossPolarPeakDb = 1.8;

const PlaneTolerances& tolerances(Plane plane) { return plane == Plane::E ? kE : kH; }

// ---- the comparison --------------------------------------------------------

struct Check {
    std::string quantity;
    double difference;  // |one - other|; NaN where one has no value
    double tolerance;
    bool holds() const { return difference <= tolerance; }  // false for NaN
};

// A quantity of one plane, "E plane 3 dB beamwidth (deg)".
std::string planeQuantity(Plane plane, const char* quantity) {
    std::string name = plane == Plane::E ? "E plane " : "H plane ";
    name += quantity;
    return name;
}

// Every compared quantity but the main-beam levels, of two sets.
std::vector<Check> compareQuantities(const Quantities& one, const Quantities& other) {
    std::vector<Check> checks;
    for (Plane p : {Plane::E, Plane::H}) {
        const PlaneQuantities &a = one.plane(p), &b = other.plane(p);
        checks.push_back({planeQuantity(p, "3 dB beamwidth (deg)"), std::abs(a.beamwidth3Db - b.beamwidth3Db),
                          tolerances(p).beamwidth3Db});
        checks.push_back({planeQuantity(p, "10 dB beamwidth (deg)"), std::abs(a.beamwidth10Db - b.beamwidth10Db),
                          tolerances(p).beamwidth10Db});
        checks.push_back({planeQuantity(p, "phase centre (wavelengths)"), std::abs(a.phaseCentre - b.phaseCentre),
                          tolerances(p).phaseCentre});
    }
    checks.push_back({"directivity (dB)", std::abs(one.directivityDb - other.directivityDb), kDirectivityDb});
    checks.push_back({"45 deg cross-polar peak (dB)", std::abs(one.crossPolarPeakDb - other.crossPolarPeakDb),
                      kCrossPolarPeakDb});
    return checks;
}

// The full-wave run against the model: the levels over the model's 10 dB
// beam in each plane, then every other quantity.
std::vector<Check> compareWithModel(const FullWaveRun& run, const aperture::HornPattern& model) {
    std::vector<Check> checks;
    for (Plane p : {Plane::E, Plane::H}) {
        const double edge = farfield::firstCrossing(model, p, farfield::kTenthPower).value();
        const double worst = mainBeamLevelDifference(run.copolar(p), edge, [&](std::size_t, double theta) {
            return 10 * std::log10(std::norm(model.copolar(p, theta)));
        });
        checks.push_back({planeQuantity(p, "main-beam level (dB)"), worst, tolerances(p).mainBeamDb});
    }
    for (const Check& check : compareQuantities(quantitiesOf(run), quantitiesOf(model))) checks.push_back(check);
    return checks;
}

// Two runs of the same horn on two meshes, the same way, over the first
// run's 10 dB beam.
std::vector<Check> compareRuns(const FullWaveRun& run, const FullWaveRun& other) {
    std::vector<Check> checks;
    for (Plane p : {Plane::E, Plane::H}) {
        const Cut& cut = run.copolar(p);
        const double worst = mainBeamLevelDifference(cut, sampledEdge(cut, 10).value_or(0), [&](std::size_t i, double) {
            return other.copolar(p).levelDb.at(i);
        });
        checks.push_back({planeQuantity(p, "main-beam level (dB)"), worst, tolerances(p).mainBeamDb});
    }
    for (const Check& check : compareQuantities(quantitiesOf(run), quantitiesOf(other))) checks.push_back(check);
    return checks;
}

// ---- the tests -------------------------------------------------------------

TEST(FullWave, StoredRunsAreTheValidationHorn) {
    for (const FullWaveRun* run : {&storedRun(), &finerRun()}) {
        EXPECT_EQ(run->frequencyGhz, 10);
        EXPECT_EQ(run->radiusMm, 45);
        EXPECT_EQ(run->slantMm, 150);
        EXPECT_NEAR(run->s(), 0.225, 0.001);
        ASSERT_EQ(run->cuts.e.theta.size(), 1801u);  // 0 to 180 degrees by 0.1
        EXPECT_EQ(run->cuts.e.theta.back(), kPi);
        for (const Cut* cut : {&run->cuts.e, &run->cuts.h, &run->cuts.co45}) EXPECT_EQ(cut->levelDb[0], 0);
        EXPECT_LT(run->cuts.cross45.levelDb[0], -60);  // no cross-polar field on the axis
    }
}

TEST(FullWave, ApertureModelAgreesWithinTheMeasuredTolerances) {
    for (const FullWaveRun* run : {&storedRun(), &finerRun()}) {
        const aperture::HornPattern model(run->ka(), run->s());
        for (const Check& check : compareWithModel(*run, model))
            EXPECT_TRUE(check.holds()) << check.quantity << ": " << check.difference << " against "
                                       << check.tolerance;
    }
}

// A comparison that passes any pattern proves nothing: the model of the
// same aperture with another flare must fail it.
TEST(FullWave, ApertureModelOfAnotherFlareFails) {
    const FullWaveRun& run = storedRun();
    for (double s : {0.15, 0.20, 0.25, 0.30}) {
        const aperture::HornPattern model(run.ka(), s);
        int failed = 0;
        for (const Check& check : compareWithModel(run, model)) failed += !check.holds();
        EXPECT_GE(failed, 1) << "S " << s;
    }
}

// The convergence check: the finer mesh moves every compared quantity by
// less than its tolerance, so the tolerances measure the model and not the
// mesh.
TEST(FullWave, FinerMeshMovesEveryQuantityLessThanItsTolerance) {
    const FullWaveRun& coarse = storedRun();
    const FullWaveRun& fine = finerRun();
    EXPECT_EQ(fine.radiusMm, coarse.radiusMm);
    EXPECT_EQ(fine.slantMm, coarse.slantMm);
    ASSERT_EQ(fine.cuts.e.theta, coarse.cuts.e.theta);
    for (const Check& check : compareRuns(coarse, fine))
        EXPECT_LT(check.difference, check.tolerance) << check.quantity;
}

}  // namespace
