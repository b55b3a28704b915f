#pragma once
// A horn over the frequencies of --band: the horn, then one row per
// frequency with the figures of the chosen model's pattern and, for the
// full-wave model, the solution's own.

#include <optional>
#include <vector>

#include "fullwave/solver.hpp"
#include "pattern/arguments.hpp"
#include "pattern/fullwave_summary.hpp"
#include "pattern/fullwave_values.hpp"
#include "pattern/horn_quantities.hpp"
#include "pattern/integrated_values.hpp"
#include "pattern/value_scan.hpp"

namespace pattern {

struct BandRow {
    double frequencyGHz;
    double wavelength;                       // in the unit
    IntegratedValues integrated;             // of the model's pattern
    std::optional<FullWaveValues> fullWave;  // the full-wave model's S11 and the rest
};

struct BandSummary {
    LengthUnit unit;
    // RADIUS and SLANT and what follows, at the band's centre (the outputs
    // give what does not depend on frequency); nothing for a profile.
    std::optional<HornQuantities> cone;
    std::optional<FullWaveSetup> setup;  // with --model full-wave
    int decimals;                        // of the frequencies, as the band's texts have them
    std::vector<BandRow> rows;
};

// The aperture model's band: its pattern at each frequency. Contract:
// request.model is aperture; `frequencies` are runFrequencies'.
BandSummary summariseApertureBand(const Request& request, const ScanValues& frequencies);

// The full-wave band from its solutions, one per frequency in order.
BandSummary summariseFullWaveBand(const Request& request, const ScanValues& frequencies, const FullWaveHorn& horn,
                                  const std::vector<fullwave::HornSolution>& solutions);

}  // namespace pattern
