#include "pattern/report_output.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "fixed_field/render_fixed.hpp"
#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/pattern_row.hpp"

namespace pattern {

namespace {

constexpr int kLabelWidth = 32;   // "  label" padded to this
constexpr int kValueWidth = 12;   // each value column, right-justified
constexpr int kAngleWidth = 8;    // the pattern table's theta column
constexpr int kColumnWidth = 10;  // its other columns
constexpr int kLengthDecimals = 4;
constexpr int kTableLevelDecimals = 2;
constexpr int kTablePhaseDecimals = 1;
constexpr int kPercentDecimals = 2;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr std::string_view kMissing = "-";

// The fields of velmor's analysis row: its digits are the table model's.
struct VelmorField {
    int width, decimals;
};
constexpr VelmorField kGainField{7, 2};
constexpr VelmorField kBeamwidthField{8, 1};

void rightJustified(std::string& out, std::string_view text, int width) {
    if (static_cast<int>(text.size()) < width) out.append(width - text.size(), ' ');
    out += text;
}

std::string fixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

std::string fixed(const std::optional<double>& value, int decimals) {
    return value ? fixed(*value, decimals) : std::string(kMissing);
}

// velmor's field for a table value, without its leading blanks.
std::string velmorField(Real value, VelmorField shape) {
    char field[20];
    const std::string_view text(field, RENDERFIXED(field, value, shape.width, shape.decimals));
    return std::string(text.substr(text.find_first_not_of(' ')));
}

// Contract: text shorter than kLabelWidth - 2.
void label(std::string& out, std::string_view text) {
    out += "  ";
    out += text;
    out.append(kLabelWidth - 2 - text.size(), ' ');
}

// "  label          value unit"
void quantity(std::string& out, std::string_view name, const std::string& value, std::string_view unit = {}) {
    label(out, name);
    rightJustified(out, value, kValueWidth);
    if (!unit.empty()) {
        out += ' ';
        out += unit;
    }
    out += '\n';
}

void hornSection(std::string& out, const HornSummary& summary) {
    const HornQuantities& horn = summary.horn;
    const std::string_view unit = unitName(summary.unit);
    out += "Horn\n";
    quantity(out, "aperture radius a", fixed(horn.radius, kLengthDecimals), unit);
    quantity(out, "slant length L", fixed(horn.slant, kLengthDecimals), unit);
    quantity(out, "flare half-angle asin(a/L)", fixed(horn.flareHalfAngleDeg, 4), "deg");
    quantity(out, "axial length sqrt(L^2-a^2)", fixed(horn.axialLength, kLengthDecimals), unit);
    out += '\n';
    out += "Frequency\n";
    quantity(out, "f", fixed(horn.frequencyGHz, 4), "GHz");
    quantity(out, "wavelength lambda", fixed(horn.wavelength, kLengthDecimals), unit);
    quantity(out, "ka = 2 pi a / lambda", fixed(horn.ka, 4));
    quantity(out, "S = a^2 / (2 lambda L)", fixed(horn.s, 4), "wavelengths");
    out += '\n';
}

void comparisonSection(std::string& out, const HornSummary& summary) {
    label(out, "");
    rightJustified(out, "table model", kValueWidth);
    rightJustified(out, "integrated", kValueWidth);
    out += '\n';
    label(out, "gain, directivity (dB)");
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

// A section's title with the heads of a length's two columns, the unit
// and wavelengths, beside it.
void lengthHeading(std::string& out, std::string_view title, const HornSummary& summary) {
    out += title;
    rightJustified(out, "d (" + std::string(unitName(summary.unit)) + ")",
                   kLabelWidth + kValueWidth - static_cast<int>(title.size()));
    rightJustified(out, "d/lambda", kValueWidth);
}

void phaseCentreSection(std::string& out, const HornSummary& summary) {
    lengthHeading(out, "Phase centre, behind the aperture", summary);
    out += "   fitted over\n";
    const char* planes[2] = {"E plane", "H plane"};
    for (int plane = 0; plane < 2; ++plane) {
        const PhaseCentre& centre = summary.integrated.phaseCentre[plane];
        label(out, planes[plane]);
        if (centre.wavelengths) {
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

// --- The reflector fed by the horn ---

std::string percent(double fraction) { return fixed(100 * fraction, kPercentDecimals); }

// "  label   d (unit)   d/lambda", a dash for each where d does not exist.
void lengthRow(std::string& out, std::string_view name, const std::optional<double>& wavelengths,
               const HornSummary& summary) {
    label(out, name);
    const std::optional<double> length =
        wavelengths ? std::optional<double>(*wavelengths * summary.horn.wavelength) : std::nullopt;
    rightJustified(out, fixed(length, kLengthDecimals), kValueWidth);
    rightJustified(out, fixed(wavelengths, 4), kValueWidth);
    out += '\n';
}

// One reflector: its efficiencies, and the best focus beside the phase
// centres.
void reflectorSection(std::string& out, const HornSummary& summary, const ReflectorValues& reflector) {
    const farfield::FeedEfficiencies& eta = reflector.rows.front();
    const std::string edge = fixed(eta.edgeAngle * kDegreesPerRadian, 4) + " deg";
    const std::string fOverD = fixed(farfield::fOverD(eta.edgeAngle), 4);
    out += reflector.scan.form == EdgeForm::angle
               ? "Reflector feed, edge angle theta0 = " + edge + " (f/D = " + fOverD + ")\n"
               : "Reflector feed, f/D = " + fOverD + " (edge angle theta0 = " + edge + ")\n";
    quantity(out, "spillover", percent(eta.spillover), "%");
    quantity(out, "polarisation", percent(eta.polarisation), "%");
    quantity(out, "illumination (taper)", percent(eta.illumination), "%");
    quantity(out, "phase, focus at its best", percent(eta.phase), "%");
    quantity(out, "aperture efficiency", percent(eta.aperture()), "%");
    quantity(out, "phase, focus at the aperture", percent(eta.phaseAtAperture), "%");
    quantity(out, "edge taper, E plane", fixed(eta.edgeTaperEDb, 2), "dB");
    quantity(out, "edge taper, H plane", fixed(eta.edgeTaperHDb, 2), "dB");
    out += '\n';
    lengthHeading(out, "Focus, behind the aperture", summary);
    out += '\n';
    lengthRow(out, "best for this reflector", eta.focusWavelengths, summary);
    lengthRow(out, "E-plane phase centre", summary.integrated.phaseCentre[0].wavelengths, summary);
    lengthRow(out, "H-plane phase centre", summary.integrated.phaseCentre[1].wavelengths, summary);
    out += '\n';
}

// The scan's columns: the scanned value first, the other form beside it.
constexpr int kScanWidths[] = {8, 8, 7, 7, 7, 7, 9, 9, 9, 9};

void scanRow(std::string& out, const std::string (&cells)[10]) {
    for (int column = 0; column < 10; ++column) rightJustified(out, cells[column], kScanWidths[column]);
    out += '\n';
}

void edgeScanSection(std::string& out, const HornSummary& summary, const ReflectorValues& reflector) {
    const bool byAngle = reflector.scan.form == EdgeForm::angle;
    out += byAngle ? "Reflector feed against the edge angle theta0" : "Reflector feed against f/D";
    out += ": efficiencies in percent,\nwith the focus at its best for each reflector\n";
    const std::string unit(unitName(summary.unit));
    const std::string angleHead = "theta0", ratioHead = "f/D";
    scanRow(out, {byAngle ? angleHead : ratioHead, byAngle ? ratioHead : angleHead, "spill", "pol", "illum", "phase",
                  "aperture", "taper E", "taper H", "focus"});
    scanRow(out, {byAngle ? "deg" : "", byAngle ? "" : "deg", "", "", "", "", "", "dB", "dB", unit});
    for (std::size_t k = 0; k < reflector.rows.size(); ++k) {
        const farfield::FeedEfficiencies& eta = reflector.rows[k];
        const std::string scanned = fixed(reflector.scan.values[k], reflector.scan.decimals);
        const std::string other = byAngle ? fixed(farfield::fOverD(eta.edgeAngle), 4)
                                          : fixed(eta.edgeAngle * kDegreesPerRadian, 2);
        scanRow(out, {scanned, other, percent(eta.spillover), percent(eta.polarisation), percent(eta.illumination),
                      percent(eta.phase), percent(eta.aperture()), fixed(eta.edgeTaperEDb, 2),
                      fixed(eta.edgeTaperHDb, 2), fixed(eta.focusWavelengths * summary.horn.wavelength, 4)});
    }
    out += '\n';

    constexpr std::string_view kTitle = "Highest aperture efficiency";
    out += kTitle;
    rightJustified(out, "aperture %", kLabelWidth + kValueWidth - static_cast<int>(kTitle.size()));
    rightJustified(out, "theta0 deg", kValueWidth);
    rightJustified(out, "f/D", kValueWidth);
    rightJustified(out, "focus (" + unit + ")", kValueWidth);
    out += '\n';
    auto optimumRow = [&](std::string_view name, const farfield::FeedEfficiencies& eta) {
        label(out, name);
        rightJustified(out, percent(eta.aperture()), kValueWidth);
        rightJustified(out, fixed(eta.edgeAngle * kDegreesPerRadian, 2), kValueWidth);
        rightJustified(out, fixed(farfield::fOverD(eta.edgeAngle), 4), kValueWidth);
        rightJustified(out, fixed(eta.focusWavelengths * summary.horn.wavelength, 4), kValueWidth);
        out += '\n';
    };
    optimumRow("in the table", reflector.rows[reflector.bestRow]);
    optimumRow("between its neighbours", reflector.optimum);
    if (reflector.bestAtEnd) out += "  That row ends the scan: the highest may lie beyond it.\n";
    out += '\n';
}

void reflectorSections(std::string& out, const HornSummary& summary) {
    if (!summary.reflector) return;
    if (summary.reflector->scan.scan) return edgeScanSection(out, summary, *summary.reflector);
    reflectorSection(out, summary, *summary.reflector);
}

// Each note a paragraph: its first line after "- ", the others indented to
// follow it.
void notesSection(std::string& out, const HornSummary& summary, const AngleGrid& grid) {
    const std::vector<Note> notes = hornNotes(summary, grid.angle(grid.last));
    if (notes.empty()) return;
    out += "Notes\n";
    for (const Note& note : notes) {
        for (std::size_t i = 0; i < note.lines.size(); ++i) {
            out += i == 0 ? "- " : "  ";
            out += note.lines[i];
            out += '\n';
        }
    }
    out += '\n';
}

void tableHeading(std::string& out) {
    out += "Pattern: levels in dB relative to the on-axis co-polar power; phases in deg\n"
           "relative to the axis, referred to the centre of the aperture\n";
    const std::string_view names[] = {"theta", "E plane", "H plane", "cross 45", "E phase", "H phase"};
    const std::string_view units[] = {"deg", "dB", "dB", "dB", "deg", "deg"};
    for (const auto* row : {names, units}) {
        for (int column = 0; column < 6; ++column) rightJustified(out, row[column], column == 0 ? kAngleWidth : kColumnWidth);
        out += '\n';
    }
}

void tableRow(std::string& line, const PatternRow& row, int angleDecimals) {
    rightJustified(line, fixed(row.thetaDeg, angleDecimals), kAngleWidth);
    for (const double level : {row.eDb, row.hDb, row.crossDb})
        rightJustified(line, fixed(level, kTableLevelDecimals), kColumnWidth);
    for (const double phase : {row.ePhaseDeg, row.hPhaseDeg}) {
        std::string text(kMissing);
        if (!std::isnan(phase)) {
            text.clear();
            appendPhase(text, phase, kTablePhaseDecimals);
        }
        rightJustified(line, text, kColumnWidth);
    }
    line += '\n';
}

}  // namespace

void writeReport(const HornSummary& summary, const farfield::Pattern& pattern, const AngleGrid& grid,
                 TextSink& out) {
    std::string text = "Conical horn in the TE11 mode: the pattern from its aperture field\n\n";
    hornSection(text, summary);
    comparisonSection(text, summary);
    phaseCentreSection(text, summary);
    crossPolarSection(text, summary);
    reflectorSections(text, summary);
    notesSection(text, summary, grid);
    tableHeading(text);
    out.put(text);
    for (std::int64_t k = 0; k <= grid.last; ++k) {
        text.clear();
        tableRow(text, patternRow(pattern, grid.angle(k)), grid.decimals);
        out.put(text);
    }
}

}  // namespace pattern
