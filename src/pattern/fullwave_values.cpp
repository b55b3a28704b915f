/*
 * Turns one full-wave solution into the figures reported beside its pattern. For example, |S11| =
 * 0.2 gives a VSWR of 1.2 / 0.8 = 1.5 and a level near -14 dB. The back lobe is the E-plane
 * field's level at theta = pi.
 */
#include "pattern/fullwave_values.hpp"

#include <cmath>
#include <numbers>

#include "pattern/pattern_row.hpp"

namespace pattern {

FullWaveValues fullWaveValues(const fullwave::HornSolution& solution) {
    const double magnitude = std::abs(solution.s11);
    return {
        .s11Db = levelDb(solution.s11),
        .s11PhaseDeg = phaseDeg(solution.s11),
        .vswr = (1 + magnitude) / (1 - magnitude),
        .backLobeDb = levelDb(solution.pattern.at(std::numbers::pi).e),
        .powerBalance = (solution.radiatedPower + solution.reflectedPower) / solution.incidentPower,
        .unknowns = solution.unknowns,
    };
}

}  // namespace pattern
