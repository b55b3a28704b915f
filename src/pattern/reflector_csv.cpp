/*
 * Prints a scan of reflector-feed efficiencies as CSV. The first two header columns depend on
 * which quantity was scanned. Each data line is built in one reused string and passed to the sink
 * whole. Rows pair by index with scan.values, so both must be the same length.
 */
#include "pattern/reflector_csv.hpp"

#include <string>

#include "pattern/decimal_text.hpp"

namespace pattern {

static constexpr std::string_view kEfficiencyColumns =
    "spillover,polarisation,illumination,phase,phase_at_aperture,aperture_efficiency,focus_behind_aperture,"
    "edge_taper_e_db,edge_taper_h_db,best\n";
static constexpr int kAngleDecimals = 4;
static constexpr int kFOverDDecimals = 6;
static constexpr int kEfficiencyDecimals = 6;  // fractions, good to 1e-10
static constexpr int kLengthDecimals = 4;
static constexpr int kTaperDecimals = 4;

void writeReflectorCsv(const ReflectorValues& reflector, double wavelength, TextSink& out) {
    // The scanned quantity leads, and the quantity edgeOf derives from it sits beside it with its
    // own fixed decimals.
    const bool byAngle = reflector.scan.form == EdgeForm::angle;
    std::string line = byAngle ? "edge_angle_deg,f_over_d," : "f_over_d,edge_angle_deg,";
    line += kEfficiencyColumns;
    out.put(line);
    for (std::size_t k = 0; k < reflector.rows.size(); ++k) {
        const farfield::FeedEfficiencies& eta = reflector.rows[k];
        const Edge edge = edgeOf(reflector.scan.form, reflector.scan.values[k]);
        line.clear();
        // The scanned value keeps the scan's own decimal count, so it reads back as the value that
        // was asked for.
        appendFixed(line, reflector.scan.values[k], reflector.scan.decimals);
        line += ',';
        appendFixed(line, byAngle ? edge.fOverD : edge.angleDeg, byAngle ? kFOverDDecimals : kAngleDecimals);
        for (const double fraction :
             {eta.spillover, eta.polarisation, eta.illumination, eta.phase, eta.phaseAtAperture, eta.aperture()}) {
            line += ',';
            appendFixed(line, fraction, kEfficiencyDecimals);
        }
        line += ',';
        // focusWavelengths times the wavelength gives the length in the unit.
        appendFixed(line, eta.focusWavelengths * wavelength, kLengthDecimals);
        for (const double taper : {eta.edgeTaperEDb, eta.edgeTaperHDb}) {
            line += ',';
            appendFixed(line, taper, kTaperDecimals);
        }
        // Only the row at bestRow gets 1, so a tie marks just the first of the highest rows.
        line += k == reflector.bestRow ? ",1\n" : ",0\n";
        out.put(line);
    }
}

}  // namespace pattern
