/*
 * Builds the summary of one horn solved full-wave at one frequency. The setup and the full-wave
 * figures are always filled in. The cone's quantities are added only when the horn is not a
 * profile. The table model and the aperture model are added only when that cone also has a < L.
 * The order matters: cone is set before aperture, whose pattern is formed from the cone's ka and
 * S.
 */
#include "pattern/fullwave_summary.hpp"

#include "aperture/horn_pattern.hpp"

namespace pattern {

bool hasCone(const Request& request) {
    // A profile never has a cone, whatever its RADIUS and SLANT, and a = L also gives false.
    return !request.fullWave.profile && request.radius.value < request.slant.value;
}

FullWaveSetup fullWaveSetup(const Request& request, const FullWaveHorn& horn) {
    return {request.fullWave.profile, horn.cone, horn.guideRadius, horn.portZ, request.fullWave.density};
}

FullWaveSummary summariseFullWave(const Request& request, const FullWaveHorn& horn,
                                  const fullwave::HornSolution& solution) {
    const double f = request.frequency.value;
    FullWaveSummary summary{request.unit,
                            f,
                            wavelengthAt(f, request.unit),
                            std::nullopt,
                            fullWaveSetup(request, horn),
                            std::nullopt,
                            std::nullopt,
                            integratedValues(solution.pattern),
                            fullWaveValues(solution),
                            request.edge ? std::optional(reflectorValues(solution.pattern, *request.edge))
                                         : std::nullopt};
    if (request.fullWave.profile) return summary;
    summary.cone = hornQuantities(request.radius.value, request.slant.value, f, request.unit);
    // A guide of radius at or above SLANT keeps its cone quantities but gets no table or aperture
    // values.
    if (!hasCone(request)) return summary;
    summary.table = tableModelValues(request.radius.real, request.slant.real, request.frequency.real, request.unit);
    summary.aperture = integratedValues(aperture::HornPattern(summary.cone->ka, summary.cone->s));
    return summary;
}

}  // namespace pattern
