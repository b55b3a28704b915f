#pragma once
// Everything the report and the JSON object say about one horn solved
// full-wave at one frequency, apart from the pattern table: the horn and
// its feed, the table model and the aperture model where the horn is a
// cone they know, the full-wave pattern's figures and the solution's own.

#include <optional>
#include <string_view>

#include "fullwave/solver.hpp"
#include "pattern/arguments.hpp"
#include "pattern/fullwave_horn.hpp"
#include "pattern/fullwave_values.hpp"
#include "pattern/horn_quantities.hpp"
#include "pattern/integrated_values.hpp"
#include "pattern/reflector_values.hpp"
#include "pattern/table_model.hpp"

namespace pattern {

// The full-wave side of a run's horn, as the outputs describe it.
struct FullWaveSetup {
    std::optional<std::string_view> profile;  // FILE as given; nothing for a cone
    std::optional<ConeFeed> feed;             // a cone's feed guide and walls
    double guideRadius;                       // a_w, in the unit
    double portZ;                             // the port plane, in the unit
    NumberArgument density;                   // segments per wavelength
};

FullWaveSetup fullWaveSetup(const Request& request, const FullWaveHorn& horn);

struct FullWaveSummary {
    LengthUnit unit;
    double frequencyGHz;
    double wavelength;                         // in the unit
    std::optional<HornQuantities> cone;        // RADIUS and SLANT and what follows; nothing for a profile
    FullWaveSetup setup;
    std::optional<TableModelValues> table;     // velmor's, where the cone has a < L
    std::optional<IntegratedValues> aperture;  // the aperture model's, likewise
    IntegratedValues integrated;               // of the full-wave pattern
    FullWaveValues fullWave;
    std::optional<ReflectorValues> reflector;  // of the full-wave pattern, with --edge-angle or --f-over-d
};

// Contract: request.model is full-wave with one frequency; `solution` is
// the horn's at that frequency. Cost: the aperture model's pattern and its
// figures where there is a cone, the figures of the full-wave pattern.
FullWaveSummary summariseFullWave(const Request& request, const FullWaveHorn& horn,
                                  const fullwave::HornSolution& solution);

// Whether velmor's cone, a < L, exists for the request's RADIUS and SLANT:
// the table model and the aperture model need it. Not for a profile, nor
// for an open-ended guide of a radius at or above SLANT.
bool hasCone(const Request& request);

}  // namespace pattern
