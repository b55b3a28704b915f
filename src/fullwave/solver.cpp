/*
 * Ties the full-wave solve together. HornSolver's constructor does the frequency-independent work
 * once: the wall mesh cut at the highest frequency, the sheet plane found from it, and the sheet's
 * mesh and coefficients. solve() reuses these members at each frequency to fill, factorise and
 * solve the system, then derive S11, the powers and the pattern. solveScattering does the same for
 * a plane wave, with no sheet.
 */
#include "fullwave/solver.hpp"

#include <numbers>

#include "fullwave/feed.hpp"
#include "fullwave/incident.hpp"
#include "fullwave/segmentation.hpp"
#include "numerics/speed_of_light.hpp"

namespace fullwave {
namespace {

constexpr double kPi = std::numbers::pi;

double wavenumber(double frequencyHz) { return 2 * kPi * frequencyHz / numerics::kSpeedOfLight; }

double electricWeight(const Surface& surface, const SolverSettings& settings) {
    switch (settings.equation) {
        case Equation::electric: return 1;
        case Equation::combined: return settings.alpha;
        case Equation::automatic: break;
    }
    // Automatic uses the combined equation (weight alpha) only when the surface encloses the
    // metal. Otherwise the weight is 1, the electric equation alone, as with Equation::electric.
    return encloses(surface) ? settings.alpha : 1;
}

Operator makeOperator(double kappa, double alpha, const SolverSettings& settings) {
    return Operator{kappa, alpha, settings.orders, settings.threads};
}

Eigen::VectorXcd factorAndSolve(const Eigen::MatrixXcd& z, const Eigen::VectorXcd& b) {
    return z.partialPivLu().solve(b);
}

}  // namespace

HornSolver::HornSolver(const HornBody& body, double highestFrequencyHz, const SolverSettings& settings)
    : body_(body), settings_(settings), alpha_(electricWeight(body.surface, settings)) {
    // The cut is made at the highest frequency, so a lower frequency solved later sees more
    // segments per wavelength. walls_ must exist before sheetPlane reads it, and sheet_ before
    // sheetCurrents reads it.
    const double wavelength = numerics::kSpeedOfLight / highestFrequencyHz;
    walls_ = buildMesh(segment(body.surface, wavelength, settings.perWavelength, settings.cut));
    plane_ = fullwave::sheetPlane(walls_, body.feed, wavenumber(highestFrequencyHz));
    sheet_ = buildMesh(segment(Surface{{sheetPath(body.feed, plane_)}}, wavelength, settings.perWavelength, settings.cut));
    sheetCurrents_ = sheetCurrents(sheet_, body.feed);
}

HornSolution HornSolver::solve(double frequencyHz) const {
    const double kappa = wavenumber(frequencyHz);
    // Before any work: the port can read nothing from a guide below cut-off.
    if (kappa * body_.feed.radius <= kChi11) throw std::invalid_argument("TE11 is cut off in the feed guide");
    const Operator op = makeOperator(kappa, alpha_, settings_);
    const Eigen::MatrixXcd z = systemMatrix(walls_, op);
    // The right side is minus the sheet's currents coupled onto the walls.
    const Eigen::VectorXcd b = -(couplingMatrix(walls_, sheet_, op) * sheetCurrents_);
    HornSolution s;
    s.frequencyHz = frequencyHz;
    s.unknowns = walls_.unknowns;
    s.currents = factorAndSolve(z, b);
    // Both sets enter the port waves and the far field, since the sheet's currents radiate too.
    // The entries point into s and into the solver, so s.currents is filled first.
    const Currents sources[] = {{&walls_, &s.currents}, {&sheet_, &sheetCurrents_}};
    const GuideWaves waves = guideWaves(sources, body_.feed, plane_, kappa);
    s.pattern = HornFarField(FarFieldInterpolant(sources, kappa));
    s.s11 = waves.s11;
    s.incidentPower = waves.incidentPower;
    s.reflectedPower = waves.reflectedPower;
    s.radiatedPower = s.pattern.radiatedPower();
    // For incident 1, reflected 0.04 and radiated 0.95, the balance is -0.01.
    s.powerBalance = (s.radiatedPower + s.reflectedPower) / s.incidentPower - 1;
    return s;
}

HornSolution solveHorn(const HornBody& body, double frequencyHz, const SolverSettings& settings) {
    return HornSolver(body, frequencyHz, settings).solve(frequencyHz);
}

ScatteringSolution solveScattering(const Surface& surface, double kappa, const SolverSettings& settings) {
    ScatteringSolution s;
    s.alpha = electricWeight(surface, settings);
    s.mesh = buildMesh(segment(surface, 2 * kPi / kappa, settings.perWavelength, settings.cut));
    const Operator op = makeOperator(kappa, s.alpha, settings);
    const Eigen::VectorXcd b =
        testIncident(s.mesh, [kappa](Point p) { return axialPlaneWave(p, kappa); }, s.alpha);
    s.currents = factorAndSolve(systemMatrix(s.mesh, op), b);
    const Currents sources[] = {{&s.mesh, &s.currents}};
    s.field = FarFieldInterpolant(sources, kappa);
    return s;
}

}  // namespace fullwave
