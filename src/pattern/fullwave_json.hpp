#pragma once
// The JSON object of a full-wave run at one frequency, for a script: every
// key of the aperture model's object (json_output.hpp), null where the
// horn is no cone those models know, then "full_wave", then "reflector"
// where asked for, then "notes".
//
// "full_wave" holds, in order: directivity_db, beamwidth_deg (3db_e, 3db_h,
// 10db_e, 10db_h), phase_center and phase_center_wavelengths (e, h),
// cross_polar_peak_db, cross_polar_peak_angle_deg, back_lobe_db, s11_db,
// s11_phase_deg (in the port plane: the throat of a cone), vswr,
// power_balance ((radiated + reflected) / incident power), unknowns, and
// the horn the solver took: guide_radius, guide_length and wall (null for
// a profile), port_z and density (segments per wavelength).

#include <string_view>
#include <utility>
#include <vector>

#include "pattern/fullwave_summary.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

void writeFullWaveJson(const FullWaveSummary& summary, TextSink& out);

// The pattern's and the solution's members, from directivity_db to
// unknowns, each key with its value's text: "full_wave"'s and a band row's.
std::vector<std::pair<std::string_view, std::string>> fullWaveMembers(const IntegratedValues& integrated,
                                                                      const FullWaveValues& values,
                                                                      double wavelength);

// The pattern's members alone, from directivity_db to
// cross_polar_peak_angle_deg.
std::vector<std::pair<std::string_view, std::string>> patternMembers(const IntegratedValues& integrated,
                                                                     double wavelength);

}  // namespace pattern
