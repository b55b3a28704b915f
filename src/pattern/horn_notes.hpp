#pragma once
// The notes on one horn's values: where the horn lies outside the range in
// which velmor's table model holds (docs/model.md), where the integrated
// pattern (the aperture model's or the full-wave one) has no value to give,
// where aperture integration itself stops being a good guide, and where
// the full-wave horn is no cone the other models know. The report prints
// their text; the JSON object gives each with an identifier and the keys of
// the values it concerns, for a script to test.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/horn_summary.hpp"

namespace pattern {

struct FullWaveSummary;
struct BandSummary;

inline constexpr double kGainTableEnd = 0.8;        // GAINLOSS: S from 0 to 0.80
inline constexpr double kBeamwidthTableEnd = 0.72;  // U3DBE to U10DBH: S from 0 to 0.72
// Aperture integration is good over the main beam and the first sidelobes;
// beyond about 60 degrees the diffraction at the rim, which it leaves out,
// matters.
inline constexpr double kRimDiffractionFromDeg = 60;
// A converged full-wave solution of a lossless horn balances its powers
// to a few hundredths of a percent (docs/fullwave.md); one off by more
// than this has a cut too coarse for some feature of the horn, and its
// figures are not to be trusted.
inline constexpr double kPowerBalanceOff = 0.002;

struct Note {
    // Stable, one per kind of note:
    //   s_beyond_gain_table        the table gain is extrapolated
    //   s_beyond_beamwidth_tables  the table beamwidths are extrapolated
    //   pattern_point_beyond_ka    a table beamwidth has no angle (NaN)
    //   level_not_reached          an integrated beamwidth does not exist
    //   no_phase_center            a plane's phase centre does not exist
    //   rim_diffraction            the pattern table reaches beyond 60 deg
    //   no_cone                    the full-wave horn is a profile, or an
    //                              open-ended guide of a >= L: no table or
    //                              aperture values
    //   open_ended_guide           the full-wave horn is the open-ended
    //                              guide; the other models take the cone
    //   power_balance_off          the full-wave solution loses or gains
    //                              more power than a converged one does
    std::string_view id;
    // The values it concerns, as the JSON object's keys, nested keys joined
    // by '.' ("beamwidth_deg.table.3db_e"); none for the pattern table. For
    // a band, the keys within each row, after "band.".
    std::vector<std::string> values;
    // Its text, in the lines the report wraps it in, each without a line end.
    // Identifiers, keys and text are printable ASCII without a quote or a
    // backslash, so that each is a JSON string as it stands.
    std::vector<std::string> lines;
};

// In the report's order. lastAngleDeg is the pattern table's last angle, or
// nothing where there is no table (the JSON object). Nothing when the horn
// lies in every range and the table stops at kRimDiffractionFromDeg.
std::vector<Note> hornNotes(const HornSummary& summary, std::optional<double> lastAngleDeg);

// A full-wave run at one frequency: the table model's notes and the
// aperture model's where there is a cone, the full-wave pattern's, and what
// horn the full-wave model solved.
std::vector<Note> fullWaveNotes(const FullWaveSummary& summary);

// A band: one note per kind of value missing from some rows, naming how
// many and from which frequency to which.
std::vector<Note> bandNotes(const BandSummary& summary);

}  // namespace pattern
