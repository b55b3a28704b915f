// The full-wave solver on the stored validation horn (aperture radius
// 45 mm, slant length 150 mm, guide radius 12.5 mm and 30 mm long, walls
// 3 mm; docs/validation.md; tests/fullwave/horn_bodies.hpp) at 10 GHz and the default density, part by
// part and as a whole: the cut and the sheet (once per horn), the matrix
// fill (on two workers, as the solver does, and on one), the LU
// factorisation (and its growth to 2,000 unknowns), the far field
// (samples, interpolant, directivity), the report's pattern every
// 0.1 degree from 0 to 180 and its summary (beam edges, phase centres,
// cross-polar peak); one frequency on a horn already cut, the whole horn,
// and a 21-frequency band from 9 to 11 GHz cut once at 11 GHz.
//
// Plain IEEE double, as velmor-pattern runs its physics.

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "minimum_statistic.hpp"
#include "farfield/cross_polar_peak.hpp"
#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "fullwave/feed.hpp"
#include "fullwave/operators.hpp"
#include "fullwave/solver.hpp"
#include "horn_bodies.hpp"
#include "numerics/speed_of_light.hpp"

namespace {

constexpr double kFrequency = horns::kValidationFrequency;
constexpr int kPatternAngles = 1801;  // 0 to 180 degrees in steps of 0.1

double kappa(double frequency) { return 2 * std::numbers::pi * frequency / numerics::kSpeedOfLight; }

// The pattern table: levels and phases of the three fields at every angle.
double patternTable(const fullwave::HornFarField& pattern) {
    double sum = 0;
    for (int k = 0; k < kPatternAngles; ++k) {
        const farfield::FarField f = pattern.at(k * 0.1 * std::numbers::pi / 180);
        sum += std::log10(std::norm(f.e)) + std::log10(std::norm(f.h)) + std::log10(std::norm(f.cross)) +
               std::arg(f.e) + std::arg(f.h);
    }
    return sum;
}

// The report's summary: the four beam edges, the phase centre of each
// plane over its 10 dB beam, and the cross-polar peak.
double summary(const fullwave::HornFarField& pattern) {
    double sum = pattern.directivityDb();
    for (const farfield::Plane plane : {farfield::Plane::E, farfield::Plane::H}) {
        sum += farfield::firstCrossing(pattern, plane, farfield::kHalfPower).value_or(0);
        const double edge = farfield::firstCrossing(pattern, plane, farfield::kTenthPower).value_or(std::numbers::pi / 2);
        sum += edge + farfield::phaseCentreWavelengths(pattern, plane, edge).value_or(0);
    }
    return sum + farfield::crossPolarPeak(pattern).power;
}

void setup(benchmark::State& state) {
    for (auto _ : state) {
        fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
        benchmark::DoNotOptimize(solver);
    }
}
BENCHMARK(setup)->Name("fullwave/setup")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

// The argument is the number of workers: fullwave/fill/threads:2 is what
// the solver does, fullwave/fill/threads:1 the same fill on one core.
void fill(benchmark::State& state) {
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    fullwave::Operator op{kappa(kFrequency), solver.alpha()};
    op.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Eigen::MatrixXcd z = fullwave::systemMatrix(solver.walls(), op);
        Eigen::MatrixXcd c = fullwave::couplingMatrix(solver.walls(), solver.sheet(), op);
        benchmark::DoNotOptimize(z.data());
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["segments"] = static_cast<double>(solver.walls().elements.size());
    state.counters["unknowns"] = solver.walls().unknowns;
    state.counters["sheet_unknowns"] = solver.sheet().unknowns;
}
BENCHMARK(fill)->Name("fullwave/fill")->ArgName("threads")->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", minimumOfRepetitions);

void factorise(benchmark::State& state) {
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    const Eigen::MatrixXcd z = fullwave::systemMatrix(solver.walls(), {kappa(kFrequency), solver.alpha()});
    for (auto _ : state) {
        Eigen::PartialPivLU<Eigen::MatrixXcd> lu(z);
        benchmark::DoNotOptimize(lu.matrixLU().data());
    }
}
BENCHMARK(factorise)->Name("fullwave/lu")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

// The LU's growth with the unknowns: the same horn's matrix cut at 48 and
// 96 segments a wavelength (about 1,000 and 2,000 unknowns), for the time
// at the size limit. One factorisation a repetition.
void factoriseLarger(benchmark::State& state) {
    fullwave::SolverSettings settings;
    settings.perWavelength = static_cast<double>(state.range(0));
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency, settings);
    const Eigen::MatrixXcd z = fullwave::systemMatrix(solver.walls(), {kappa(kFrequency), solver.alpha()});
    for (auto _ : state) {
        Eigen::PartialPivLU<Eigen::MatrixXcd> lu(z);
        benchmark::DoNotOptimize(lu.matrixLU().data());
    }
    state.counters["unknowns"] = solver.walls().unknowns;
}
BENCHMARK(factoriseLarger)->Name("fullwave/lu-larger")->ArgName("per_wavelength")->Arg(48)->Arg(96)
    ->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

void farField(benchmark::State& state) {
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    const fullwave::HornSolution s = solver.solve(kFrequency);
    const Eigen::VectorXcd sheet = fullwave::sheetCurrents(solver.sheet(), horns::validationHorn().feed);
    const fullwave::Currents sources[] = {{&solver.walls(), &s.currents}, {&solver.sheet(), &sheet}};
    for (auto _ : state) {
        fullwave::HornFarField pattern{fullwave::FarFieldInterpolant(sources, kappa(kFrequency))};
        benchmark::DoNotOptimize(pattern.directivityDb());
    }
    state.counters["samples"] = s.pattern.field().samples();
}
BENCHMARK(farField)->Name("fullwave/far-field")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

void table(benchmark::State& state) {
    const fullwave::HornSolution s = fullwave::solveHorn(horns::validationHorn(), kFrequency);
    for (auto _ : state) benchmark::DoNotOptimize(patternTable(s.pattern));
    state.SetItemsProcessed(state.iterations() * kPatternAngles);
}
BENCHMARK(table)->Name("fullwave/pattern-1801")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

void summaryOfHorn(benchmark::State& state) {
    const fullwave::HornSolution s = fullwave::solveHorn(horns::validationHorn(), kFrequency);
    for (auto _ : state) benchmark::DoNotOptimize(summary(s.pattern));
}
BENCHMARK(summaryOfHorn)->Name("fullwave/summary")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

// One frequency on a horn already cut: the fill, the LU, the port's waves
// and the far field, as each frequency of a band costs.
void solve(benchmark::State& state) {
    const fullwave::HornSolver solver(horns::validationHorn(), kFrequency);
    for (auto _ : state) {
        const fullwave::HornSolution s = solver.solve(kFrequency);
        benchmark::DoNotOptimize(s.s11);
    }
}
BENCHMARK(solve)->Name("fullwave/solve")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

// What the program does for one horn at one frequency: everything, the
// pattern table and the summary, short of the text.
void wholeHorn(benchmark::State& state) {
    for (auto _ : state) {
        const fullwave::HornSolution s = fullwave::solveHorn(horns::validationHorn(), kFrequency);
        benchmark::DoNotOptimize(patternTable(s.pattern) + summary(s.pattern));
    }
}
BENCHMARK(wholeHorn)->Name("fullwave/whole-horn")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

void band(benchmark::State& state) {
    for (auto _ : state) {
        const fullwave::HornSolver solver(horns::validationHorn(), 11e9);
        for (int i = 0; i <= 20; ++i) {
            const fullwave::HornSolution s = solver.solve(9e9 + i * 0.1e9);
            benchmark::DoNotOptimize(patternTable(s.pattern) + summary(s.pattern));
        }
    }
}
BENCHMARK(band)->Name("fullwave/band-21")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOfRepetitions);

}  // namespace
