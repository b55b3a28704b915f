/*
 * Writes the band as CSV: a header line, then one line per row, each built in one reused string
 * and put to the sink as soon as it is complete. The header's columns depend on whether the
 * summary carries a full-wave setup. The field helpers write the comma before each value, so a
 * line starts with the frequency and every later value follows its separator. An absent optional
 * value is written as nan.
 */
#include "pattern/band_output.hpp"

#include <string>

#include "pattern/decimal_text.hpp"

namespace pattern {

namespace {

constexpr int kDbDecimals = 4;
constexpr int kAngleDecimals = 4;
constexpr int kPhaseDecimals = 3;
constexpr int kLengthDecimals = 4;
constexpr int kWavelengthDecimals = 6;
constexpr int kRatioDecimals = 6;

void field(std::string& line, double value, int decimals) {
    line += ',';
    appendFixed(line, value, decimals);
}

// An empty value still takes its comma, so the later columns keep their place under the header.
void field(std::string& line, const std::optional<double>& value, int decimals) {
    if (value) return field(line, *value, decimals);
    line += ",nan";
}

}  // namespace

void writeBandCsv(const BandSummary& summary, TextSink& out) {
    const bool fullWave = summary.setup.has_value();
    // The header picks the full-wave columns by summary.setup, while each row picks its own by
    // row.fullWave, so a row matches the header only when the two agree.
    std::string line = fullWave ? "frequency_ghz,s11_db,s11_phase_deg,vswr," : "frequency_ghz,";
    line += "directivity_db,beamwidth_3db_e_deg,beamwidth_3db_h_deg,beamwidth_10db_e_deg,beamwidth_10db_h_deg,"
            "phase_center_e,phase_center_h,phase_center_e_wavelengths,phase_center_h_wavelengths,"
            "cross_polar_peak_db,cross_polar_peak_angle_deg";
    line += fullWave ? ",back_lobe_db,power_balance,unknowns\n" : "\n";
    out.put(line);
    for (const BandRow& row : summary.rows) {
        line.clear();
        appendFixed(line, row.frequencyGHz, summary.decimals);
        if (row.fullWave) {
            field(line, row.fullWave->s11Db, kDbDecimals);
            // appendPhase writes no separator, unlike field, so the comma is added here.
            line += ',';
            appendPhase(line, row.fullWave->s11PhaseDeg, kPhaseDecimals);
            field(line, row.fullWave->vswr, kRatioDecimals);
        }
        const IntegratedValues& v = row.integrated;
        field(line, v.directivityDb, kDbDecimals);
        for (const std::optional<double>& width : v.beamwidthDeg) field(line, width, kAngleDecimals);
        // Phase centres in the unit are wavelengths times the row's wavelength: 0.5 wavelengths at
        // 3 cm gives 1.5. The next loop writes the plain wavelengths over the same planes in the
        // same order, E then H.
        for (const PhaseCentre& centre : v.phaseCentre)
            field(line, centre.wavelengths ? std::optional(*centre.wavelengths * row.wavelength) : std::nullopt,
                  kLengthDecimals);
        for (const PhaseCentre& centre : v.phaseCentre) field(line, centre.wavelengths, kWavelengthDecimals);
        field(line, v.crossPolarPeakDb, kDbDecimals);
        field(line, v.crossPolarPeakAngleDeg, kAngleDecimals);
        if (row.fullWave) {
            field(line, row.fullWave->backLobeDb, kDbDecimals);
            field(line, row.fullWave->powerBalance, kRatioDecimals);
            // The count of unknowns is an integer, written without decimals.
            line += ',' + std::to_string(row.fullWave->unknowns);
        }
        line += '\n';
        out.put(line);
    }
}

}  // namespace pattern
