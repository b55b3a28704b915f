/*
 * Writes the aperture model's plain-text report. The section helpers append to one string in a
 * fixed order: horn and frequency, comparison, phase centre, cross-polar, reflector, then notes.
 * Each section ends with a blank line. patternTable receives both that text and the sink, and
 * finishes the report with the table.
 */
#include "pattern/report_output.hpp"

#include <string>

#include "pattern/beamwidths.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/report_text.hpp"

namespace pattern {

namespace {

void hornSection(std::string& out, const HornSummary& summary) {
    const HornQuantities& horn = summary.horn;
    const std::string_view unit = unitName(summary.unit);
    out += "Horn\n";
    // All lengths share kLengthDecimals and the unit's name; the flare angle, frequency, ka and S
    // go to four decimals.
    quantity(out, "aperture radius a", fixed(horn.radius, kLengthDecimals), unit);
    quantity(out, "slant length L", fixed(horn.slant, kLengthDecimals), unit);
    quantity(out, "flare half-angle asin(a/L)", fixed(horn.flareHalfAngleDeg, 4), "deg");
    quantity(out, "axial length sqrt(L^2-a^2)", fixed(horn.axialLength, kLengthDecimals), unit);
    out += '\n';
    out += "Frequency\n";
    quantity(out, "f", fixed(horn.frequencyGHz, 4), "GHz");
    quantity(out, "wavelength lambda", fixed(horn.wavelength, kLengthDecimals), unit);
    // ka is dimensionless, so it is printed without a unit.
    quantity(out, "ka = 2 pi a / lambda", fixed(horn.ka, 4));
    quantity(out, "S = a^2 / (2 lambda L)", fixed(horn.s, 4), "wavelengths");
    out += '\n';
}

void comparisonSection(std::string& out, const HornSummary& summary) {
    // The empty label pads the heading row so the two column titles line up over their values.
    label(out, "");
    rightJustified(out, "table model", kValueWidth);
    rightJustified(out, "integrated", kValueWidth);
    out += '\n';
    label(out, "gain, directivity (dB)");
    // The table gain goes through velmorField, and the integrated directivity through fixed to
    // three decimals; both sit in kValueWidth columns.
    rightJustified(out, velmorField(summary.table.gain, kGainField), kValueWidth);
    rightJustified(out, fixed(summary.integrated.directivityDb, 3), kValueWidth);
    out += '\n';
    for (int n = 0; n < 4; ++n) {
        label(out, std::string(kBeamwidths[n].name) + " beamwidth (deg)");
        rightJustified(out, velmorField(summary.table.beamwidth[n], kBeamwidthField), kValueWidth);
        rightJustified(out, fixed(summary.integrated.beamwidthDeg[n], 2), kValueWidth);
        out += '\n';
    }
    out += '\n';
}

void phaseCentreSection(std::string& out, const HornSummary& summary) {
    columnHeading(out, "Phase centre, behind the aperture", {"d (" + std::string(unitName(summary.unit)) + ")", "d/lambda"});
    out += "   fitted over\n";
    const char* planes[2] = {"E plane", "H plane"};
    for (int plane = 0; plane < 2; ++plane) {
        const PhaseCentre& centre = summary.integrated.phaseCentre[plane];
        label(out, planes[plane]);
        // A missing centre fills both columns with kMissing; the fit range is printed either way,
        // because fitEdgeDeg is there even without a centre.
        if (centre.wavelengths) {
            // The centre is stored in wavelengths, and multiplying by the wavelength gives the
            // unit's column: 1.2 wavelengths at a 25 mm wavelength is 30 mm.
            rightJustified(out, fixed(*centre.wavelengths * summary.horn.wavelength, kLengthDecimals), kValueWidth);
            rightJustified(out, fixed(*centre.wavelengths, 4), kValueWidth);
        } else {
            rightJustified(out, kMissing, kValueWidth);
            rightJustified(out, kMissing, kValueWidth);
        }
        out += "   0 to " + fixed(centre.fitEdgeDeg, 2) + " deg\n";
    }
    out += '\n';
}

void crossPolarSection(std::string& out, const HornSummary& summary) {
    out += "Cross-polar peak, 45 deg plane\n";
    quantity(out, "level", fixed(summary.integrated.crossPolarPeakDb, 2), "dB");
    quantity(out, "at theta", fixed(summary.integrated.crossPolarPeakAngleDeg, 2), "deg");
    out += '\n';
}

}  // namespace

void writeReport(const HornSummary& summary, const farfield::Pattern& pattern, const AngleGrid& grid,
                 TextSink& out) {
    // The sections build up in text, and the sink first sees this report through patternTable.
    std::string text = "Conical horn in the TE11 mode: the pattern from its aperture field\n\n";
    hornSection(text, summary);
    comparisonSection(text, summary);
    phaseCentreSection(text, summary);
    crossPolarSection(text, summary);
    reflectorSections(text, summary.unit, summary.horn.wavelength, summary.integrated.phaseCentre, summary.reflector);
    // The notes depend on the table's last angle as well as on the summary, so the grid must be
    // the one the table prints.
    notesSection(text, hornNotes(summary, grid.angle(grid.last)));
    patternTable(text, pattern, grid, out);
}

}  // namespace pattern
