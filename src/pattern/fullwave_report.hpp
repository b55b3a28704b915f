#pragma once
// The report of a full-wave run at one frequency, for a person: the horn
// and its feed, the frequency, the table model, the aperture model and the
// full-wave solution side by side with the full-wave minus the aperture
// figure, the phase centres and cross-polar peaks likewise, the solution's
// S11, VSWR, back lobe, power balance and size, the reflector, the notes,
// and the full-wave pattern table. Lines of at most 80 characters.

#include "farfield/pattern.hpp"
#include "pattern/angle_grid.hpp"
#include "pattern/fullwave_summary.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

// `pattern` is the full-wave pattern of the summary's horn. A value that
// does not exist (the other models' for a profile, a beamwidth whose level
// is not reached) is a dash, and so is a difference with one.
void writeFullWaveReport(const FullWaveSummary& summary, const farfield::Pattern& pattern, const AngleGrid& grid,
                         TextSink& out);

// "Horn": the cone's frequency-independent lines or the profile, and the
// full-wave model's feed where it is the model; the band's report shows
// it too.
void hornSection(std::string& out, LengthUnit unit, const std::optional<HornQuantities>& cone,
                 const std::optional<FullWaveSetup>& setup);

}  // namespace pattern
