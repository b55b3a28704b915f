/*
 * Builds the band summaries for both models: a shared horn part from bandHorn, then one row per
 * frequency. The aperture model computes each row's pattern here from ka and s. The full-wave
 * model takes patterns from solutions already computed, pairing the k-th solution with the k-th
 * frequency.
 */
#include "pattern/band_summary.hpp"

#include "aperture/horn_pattern.hpp"
#include "pattern/run_frequencies.hpp"

namespace pattern {

namespace {

BandSummary bandHorn(const Request& request, const ScanValues& frequencies) {
    BandSummary band{request.unit, std::nullopt, std::nullopt, frequencies.decimals, {}};
    // A profile has no RADIUS or SLANT, so it gets no cone; otherwise the cone is taken at the
    // band's centre frequency.
    if (!request.fullWave.profile)
        band.cone = hornQuantities(request.radius.value, request.slant.value, centreFrequency(frequencies), request.unit);
    return band;
}

}  // namespace

BandSummary summariseApertureBand(const Request& request, const ScanValues& frequencies) {
    BandSummary band = bandHorn(request, frequencies);
    for (const double f : frequencies.values) {
        const HornQuantities horn = hornQuantities(request.radius.value, request.slant.value, f, request.unit);
        band.rows.push_back({f, horn.wavelength, integratedValues(aperture::HornPattern(horn.ka, horn.s)), std::nullopt});
    }
    return band;
}

BandSummary summariseFullWaveBand(const Request& request, const ScanValues& frequencies, const FullWaveHorn& horn,
                                  const std::vector<fullwave::HornSolution>& solutions) {
    BandSummary band = bandHorn(request, frequencies);
    band.setup = fullWaveSetup(request, horn);
    // Rows follow the solutions, so the table has as many rows as there are solutions, and
    // frequencies must have at least that many values.
    for (std::size_t k = 0; k < solutions.size(); ++k) {
        const double f = frequencies.values[k];
        band.rows.push_back({f, wavelengthAt(f, request.unit), integratedValues(solutions[k].pattern),
                             fullWaveValues(solutions[k])});
    }
    return band;
}

}  // namespace pattern
