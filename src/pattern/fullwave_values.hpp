#pragma once
// What the report, the JSON object and the band's rows say of one
// full-wave solution beyond the figures of its pattern (which are
// integratedValues of solution.pattern, as for the aperture model): the
// feed's reflection, the back lobe, the power balance and the size.

#include "fullwave/solver.hpp"

namespace pattern {

struct FullWaveValues {
    double s11Db;                 // 20 log10 |S11|, in the port plane
    double s11PhaseDeg;           // arg S11, in (-180, 180]
    double vswr;                  // (1 + |S11|) / (1 - |S11|)
    // The co-polar level straight back, at 180 deg, relative to the axis:
    // there the field has one direction whatever phi, so A(pi) = -B(pi)
    // and the two planes give the same level; this is the E plane's.
    double backLobeDb;
    double powerBalance;  // (radiated + reflected) / incident: 1 for a lossless horn
    int unknowns;
};

FullWaveValues fullWaveValues(const fullwave::HornSolution& solution);

}  // namespace pattern
