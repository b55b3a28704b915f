#pragma once
// A horn over the frequencies of --band: the report, the CSV and the JSON
// object, one row per frequency.
//
// The report: the horn, then a table of the frequency (GHz), |S11| (dB)
// and its phase (deg) in the port plane, the directivity (dBi), the four
// beamwidths (deg, full widths), the E- and H-plane phase centres behind
// the aperture (in the unit) and the 45-degree cross-polar peak (dB); the
// aperture model has no S11 and prints dashes there. Then the notes.
//
// The CSV: a header line of snake_case names, then one line per frequency:
//   frequency_ghz,[s11_db,s11_phase_deg,vswr,]directivity_db,
//   beamwidth_3db_e_deg,beamwidth_3db_h_deg,beamwidth_10db_e_deg,
//   beamwidth_10db_h_deg,phase_center_e,phase_center_h,
//   phase_center_e_wavelengths,phase_center_h_wavelengths,
//   cross_polar_peak_db,cross_polar_peak_angle_deg[,back_lobe_db,
//   power_balance,unknowns]
// the bracketed columns with the full-wave model only. A value that does
// not exist is nan.
//
// The JSON object: unit, radius, slant, flare_half_angle_deg,
// axial_length, model, with the full-wave model guide_radius,
// guide_length, wall, port_z and density, then "band", an array of one
// object per frequency on one line each, then "notes". A row holds
// frequency_ghz and wavelength, with the aperture model ka and s, then the
// keys of the pattern (directivity_db to cross_polar_peak_angle_deg) and,
// with the full-wave model, back_lobe_db to unknowns, as "full_wave" has
// them (fullwave_json.hpp).

#include "pattern/band_summary.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

void writeBandReport(const BandSummary& summary, TextSink& out);
void writeBandCsv(const BandSummary& summary, TextSink& out);
void writeBandJson(const BandSummary& summary, TextSink& out);

}  // namespace pattern
