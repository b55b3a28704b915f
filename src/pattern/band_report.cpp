/*
 * Writes the band as a fixed-width text report. It opens with a title chosen by profile, full-wave
 * or aperture model, then the horn and notes sections, the group heads and two header rows. One
 * row per frequency follows. Each row is eleven cells right-justified to kBandWidths, so the
 * headers and the data line up column for column. The heading goes to the sink at once and each
 * data row after it; the aperture model shows kMissing in the two S11 columns.
 */
#include "pattern/band_output.hpp"

#include <string>

#include "pattern/fullwave_report.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/report_text.hpp"

namespace pattern {

namespace {

// f, |S11|, its phase, D, the four beamwidths, the two phase centres, the
// cross-polar peak: 80 columns.
constexpr int kBandWidths[] = {8, 7, 7, 7, 7, 7, 7, 7, 8, 8, 7};
// Must equal the number of entries in kBandWidths, since bandRow indexes both by the same column;
// the widths add up to 80.
constexpr int kBandColumns = 11;

void bandRow(std::string& out, const std::string (&cells)[kBandColumns]) {
    for (int column = 0; column < kBandColumns; ++column) rightJustified(out, cells[column], kBandWidths[column]);
    out += '\n';
}

// Converts a phase centre from wavelengths to the unit, for example 2 wavelengths at 1.5 cm gives
// 3 cm; an absent centre stays absent.
std::optional<double> inUnit(const std::optional<double>& wavelengths, double wavelength) {
    return wavelengths ? std::optional(*wavelengths * wavelength) : std::nullopt;
}

}  // namespace

void writeBandReport(const BandSummary& summary, TextSink& out) {
    const bool fullWave = summary.setup.has_value();
    const bool profile = fullWave && summary.setup->profile;
    std::string text = profile ? "Horn of a profile in the TE11 mode: a band from full-wave solutions\n\n"
                       : fullWave ? "Conical horn in the TE11 mode: a band from full-wave solutions\n\n"
                                  : "Conical horn in the TE11 mode: a band from its aperture field\n\n";
    hornSection(text, summary.unit, summary.cone, summary.setup);
    notesSection(text, bandNotes(summary));
    const std::string unit(unitName(summary.unit));
    // A profile's reference plane is called the port; a cone on its feed guide calls it the
    // throat.
    text += fullWave ? std::string("Over the band: |S11| and its phase at ") + (profile ? "the port" : "the throat") +
                           ", the directivity, the\nbeamwidths, the phase centres behind the aperture and the "
                           "cross-polar peak\n"
                     : "Over the band: the directivity, the beamwidths, the phase centres behind the\n"
                       "aperture and the cross-polar peak\n";
    // The group heads, over the beamwidths' four columns (30 to 57) and the
    // phase centres' two (58 to 73).
    text += std::string(35, ' ') + "beamwidth (deg)" + std::string(9, ' ') + "phase centre\n";
    // The first header row names each column and the second gives its unit; both go through
    // bandRow, so they share the data's widths.
    bandRow(text, {"f", "|S11|", "phase", "D", "3 dB", "3 dB", "10 dB", "10 dB", "E", "H", "cross"});
    bandRow(text, {"GHz", "dB", "deg", "dBi", "E", "H", "E", "H", unit, unit, "dB"});
    out.put(text);
    for (const BandRow& row : summary.rows) {
        text.clear();
        const IntegratedValues& v = row.integrated;
        const std::string s11 = row.fullWave ? fixed(row.fullWave->s11Db, 2) : std::string(kMissing);
        const std::string phase = row.fullWave ? fixed(row.fullWave->s11PhaseDeg, 1) : std::string(kMissing);
        // Frequencies keep the decimals the band's text was written with; the phase centres get
        // four decimals in the unit, the other figures two.
        bandRow(text, {fixed(row.frequencyGHz, summary.decimals), s11, phase, fixed(v.directivityDb, 2),
                       fixed(v.beamwidthDeg[0], 2), fixed(v.beamwidthDeg[1], 2), fixed(v.beamwidthDeg[2], 2),
                       fixed(v.beamwidthDeg[3], 2), fixed(inUnit(v.phaseCentre[0].wavelengths, row.wavelength), 4),
                       fixed(inUnit(v.phaseCentre[1].wavelengths, row.wavelength), 4), fixed(v.crossPolarPeakDb, 2)});
        out.put(text);
    }
}

}  // namespace pattern
