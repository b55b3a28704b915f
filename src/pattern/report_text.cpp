/*
 * Builds the plain-text report's pieces in a std::string: a label padded to kLabelWidth, then
 * values right-justified in kValueWidth columns, so label, quantity and columnHeading all line up
 * on the same grid. reflectorSections picks either the single reflector's efficiencies beside the
 * phase centres, or the scan's table with its best rows. notesSection writes each note as a
 * paragraph. patternTable writes its heading, then formats one row per grid angle into the same
 * buffer and puts each row to the TextSink as soon as it is formatted, so the whole table is never
 * held at once.
 */
#include "pattern/report_text.hpp"

#include <cmath>
#include <numbers>

#include "fixed_field/render_fixed.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/pattern_row.hpp"

namespace pattern {

namespace {

constexpr int kAngleWidth = 8;    // the pattern table's theta column
constexpr int kColumnWidth = 10;  // its other columns
constexpr int kTableLevelDecimals = 2;
constexpr int kTablePhaseDecimals = 1;
constexpr int kPercentDecimals = 2;
// Edge angles are held in radians and printed in degrees.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// A fraction of 0.65432 becomes 65.432 and then prints with two decimals, in percent.
std::string percent(double fraction) { return fixed(100 * fraction, kPercentDecimals); }

// "  label   d (unit)   d/lambda", a dash for each where d does not exist.
void lengthRow(std::string& out, std::string_view name, const std::optional<double>& wavelengths, double wavelength) {
    label(out, name);
    // The length is wavelengths times the wavelength in the report's unit: 0.5 wavelengths at a
    // wavelength of 1.2 prints 0.6000. With no value in wavelengths, both columns print a dash.
    const std::optional<double> length = wavelengths ? std::optional<double>(*wavelengths * wavelength) : std::nullopt;
    rightJustified(out, fixed(length, kLengthDecimals), kValueWidth);
    rightJustified(out, fixed(wavelengths, 4), kValueWidth);
    out += '\n';
}

// One reflector: its efficiencies, and the best focus beside the phase
// centres.
void reflectorSection(std::string& out, LengthUnit unit, double wavelength, const PhaseCentre (&phaseCentres)[2],
                      const ReflectorValues& reflector) {
    // Without a scan, only the first row is read, so rows must hold at least one entry.
    const farfield::FeedEfficiencies& eta = reflector.rows.front();
    const std::string edge = fixed(eta.edgeAngle * kDegreesPerRadian, 4) + " deg";
    const std::string fOverD = fixed(farfield::fOverD(eta.edgeAngle), 4);
    // The heading leads with the form the user gave, the edge angle or f/D, and puts the other in
    // brackets. Both are derived from the same eta.edgeAngle.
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
    // columnHeading ends no line, hence the line end written after it.
    columnHeading(out, "Focus, behind the aperture", {"d (" + std::string(unitName(unit)) + ")", "d/lambda"});
    out += '\n';
    lengthRow(out, "best for this reflector", eta.focusWavelengths, wavelength);
    // phaseCentres[0] is the E plane and [1] the H plane, matching these labels.
    lengthRow(out, "E-plane phase centre", phaseCentres[0].wavelengths, wavelength);
    lengthRow(out, "H-plane phase centre", phaseCentres[1].wavelengths, wavelength);
    out += '\n';
}

// The scan's columns: the scanned value first, the other form beside it.
constexpr int kScanWidths[] = {8, 8, 7, 7, 7, 7, 9, 9, 9, 9};

// The widths in kScanWidths add up to 80, so a row of ten cells fills exactly the 80-character
// line. A cell wider than its width pushes the rest of the row to the right.
void scanRow(std::string& out, const std::string (&cells)[10]) {
    for (int column = 0; column < 10; ++column) rightJustified(out, cells[column], kScanWidths[column]);
    out += '\n';
}

void edgeScanSection(std::string& out, LengthUnit unit, double wavelength, const ReflectorValues& reflector) {
    // byAngle swaps the first two columns, so the scanned quantity always comes first.
    const bool byAngle = reflector.scan.form == EdgeForm::angle;
    out += byAngle ? "Reflector feed against the edge angle theta0" : "Reflector feed against f/D";
    out += ": efficiencies in percent,\nwith the focus at its best for each reflector\n";
    const std::string unitText(unitName(unit));
    const std::string angleHead = "theta0", ratioHead = "f/D";
    scanRow(out, {byAngle ? angleHead : ratioHead, byAngle ? ratioHead : angleHead, "spill", "pol", "illum", "phase",
                  "aperture", "taper E", "taper H", "focus"});
    // The units row puts "deg" under whichever of the first two columns holds theta0.
    scanRow(out, {byAngle ? "deg" : "", byAngle ? "" : "deg", "", "", "", "", "", "dB", "dB", unitText});
    for (std::size_t k = 0; k < reflector.rows.size(); ++k) {
        const farfield::FeedEfficiencies& eta = reflector.rows[k];
        // The scanned value keeps the scan's own decimals, so it reads as the START:STOP:STEP
        // text. The other column is derived from the edge angle, as f/D to four decimals or
        // degrees to two.
        const std::string scanned = fixed(reflector.scan.values[k], reflector.scan.decimals);
        const std::string other = byAngle ? fixed(farfield::fOverD(eta.edgeAngle), 4)
                                          : fixed(eta.edgeAngle * kDegreesPerRadian, 2);
        scanRow(out, {scanned, other, percent(eta.spillover), percent(eta.polarisation), percent(eta.illumination),
                      percent(eta.phase), percent(eta.aperture()), fixed(eta.edgeTaperEDb, 2),
                      fixed(eta.edgeTaperHDb, 2), fixed(eta.focusWavelengths * wavelength, 4)});
    }
    out += '\n';

    columnHeading(out, "Highest aperture efficiency", {"aperture %", "theta0 deg", "f/D", "focus (" + unitText + ")"});
    out += '\n';
    // The lambda captures out and wavelength by reference. Its four columns sit under the four
    // heads of the heading above.
    auto optimumRow = [&](std::string_view name, const farfield::FeedEfficiencies& eta) {
        label(out, name);
        rightJustified(out, percent(eta.aperture()), kValueWidth);
        rightJustified(out, fixed(eta.edgeAngle * kDegreesPerRadian, 2), kValueWidth);
        rightJustified(out, fixed(farfield::fOverD(eta.edgeAngle), 4), kValueWidth);
        rightJustified(out, fixed(eta.focusWavelengths * wavelength, 4), kValueWidth);
        out += '\n';
    };
    // bestRow indexes the highest row in the table. optimum is the value placed between that row's
    // neighbours.
    optimumRow("in the table", reflector.rows[reflector.bestRow]);
    optimumRow("between its neighbours", reflector.optimum);
    // When the best row is the scan's last or first, the maximum may lie outside the scanned
    // range, so a warning follows.
    if (reflector.bestAtEnd) out += "  That row ends the scan: the highest may lie beyond it.\n";
    out += '\n';
}

// Levels always print, a zero power as -inf. A phase that is NaN, as for a zero field, keeps the
// dash the text starts with; only a phase that exists clears it and is written.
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

// Pads with spaces on the left up to width: "65.43" in a width of 12 gets seven spaces. Longer
// text is appended whole, widening the line rather than cutting the text.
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

// RENDERFIXED fills the 20-character buffer with a right-justified field of the given width and
// decimals and returns its length. The blanks that justify it are then dropped, e.g. for
// kGainField's seven characters with two decimals.
std::string velmorField(Real value, VelmorField shape) {
    char field[20];
    const std::string_view text(field, RENDERFIXED(field, value, shape.width, shape.decimals));
    return std::string(text.substr(text.find_first_not_of(' ')));
}

// Two spaces, the text and the padding come to exactly kLabelWidth, so every value column starts
// at the same place.
void label(std::string& out, std::string_view text) {
    out += "  ";
    out += text;
    out.append(kLabelWidth - 2 - text.size(), ' ');
}

// The unit follows after one space, only when there is one.
void quantity(std::string& out, std::string_view name, const std::string& value, std::string_view unit) {
    label(out, name);
    rightJustified(out, value, kValueWidth);
    if (!unit.empty()) {
        out += ' ';
        out += unit;
    }
    out += '\n';
}

// The first head's width shrinks by the title's length, so it still ends where a quantity's value
// ends. "Highest aperture efficiency" is 27 characters, giving 32 + 12 - 27 = 17, and its first
// head ends at column 44.
void columnHeading(std::string& out, std::string_view title, const std::vector<std::string>& heads) {
    out += title;
    for (std::size_t n = 0; n < heads.size(); ++n)
        rightJustified(out, heads[n], n == 0 ? kLabelWidth + kValueWidth - static_cast<int>(title.size()) : kValueWidth);
}

void reflectorSections(std::string& out, LengthUnit unit, double wavelength, const PhaseCentre (&phaseCentres)[2],
                       const std::optional<ReflectorValues>& reflector) {
    // With no reflector there is nothing to write. A scan writes only the scan table, which does
    // not use the phase centres.
    if (!reflector) return;
    if (reflector->scan.scan) return edgeScanSection(out, unit, wavelength, *reflector);
    reflectorSection(out, unit, wavelength, phaseCentres, *reflector);
}

// A note's first line gets "- " and its later lines two spaces, so they align under the text. A
// blank line closes the section.
void notesSection(std::string& out, const std::vector<Note>& notes) {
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

// The heading is appended to whatever the caller already holds in text, and all of it is put at
// once before any row. Each row then clears and reuses the buffer.
void patternTable(std::string& text, const farfield::Pattern& pattern, const AngleGrid& grid, TextSink& out) {
    text += "Pattern: levels in dB relative to the on-axis co-polar power; phases in deg\n"
            "relative to the axis, referred to the centre of the aperture\n";
    const std::string_view names[] = {"theta", "E plane", "H plane", "cross 45", "E phase", "H phase"};
    const std::string_view units[] = {"deg", "dB", "dB", "dB", "deg", "deg"};
    // The names row and the units row share the column widths: 8 for theta and 10 for each of the
    // other five.
    for (const auto* row : {names, units}) {
        for (int column = 0; column < 6; ++column) rightJustified(text, row[column], column == 0 ? kAngleWidth : kColumnWidth);
        text += '\n';
    }
    out.put(text);
    // k runs from 0 through grid.last inclusive, so the table has grid.last + 1 rows, with each
    // angle taken from grid.angle(k).
    for (std::int64_t k = 0; k <= grid.last; ++k) {
        text.clear();
        tableRow(text, patternRow(pattern, grid.angle(k)), grid.decimals);
        out.put(text);
    }
}

}  // namespace pattern
