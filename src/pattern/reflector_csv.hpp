#pragma once
// A scan of reflectors as CSV, which --csv prints in place of the pattern
// table when --edge-angle or --f-over-d is START:STOP:STEP.

#include "pattern/reflector_values.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

// The header, then a line per row: the scanned value first (edge_angle_deg
// or f_over_d, as many decimals as START and STEP), the other beside it
// (the angle to four decimals, f/D to six), then spillover, polarisation,
// illumination, phase, phase_at_aperture and aperture_efficiency as
// fractions to six decimals, focus_behind_aperture in the unit and
// edge_taper_e_db and edge_taper_h_db to four, and best: 1 on the row of
// the highest aperture efficiency, 0 on the others. Contract: a scan.
void writeReflectorCsv(const ReflectorValues& reflector, double wavelength, TextSink& out);

}  // namespace pattern
