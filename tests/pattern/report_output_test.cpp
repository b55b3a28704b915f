// The report on fixed values: its layout, velmor's digits for the table
// model, dashes where no value exists, and the notes.

#include "pattern/report_output.hpp"

#include <gtest/gtest.h>

#include "aperture/horn_pattern.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/summary_fixture.hpp"

namespace pattern {
namespace {

// Renders sampleSummary whole, so every awkward value of that fixture meets the report writer at
// once. The HornPattern takes the summary's own ka and s, matching the header's 2.0944 and 0.0208.
TEST(ReportOutputTest, Layout) {
    StringSink out;
    // The grid of the axis alone, from a horn of its own: the table rows
    // come from the pattern, the rest from the summary.
    writeReport(sampleSummary(), aperture::HornPattern(2.0943951023931953, 0.020833333333333332), angleGrid(1, 0.5),
                out);
    // The negative-zero directivity and phase centre print unsigned (0.000, 0.0000) and NaN table
    // beamwidths print NaN. The integrated 10 dB E-plane beamwidth, never set, prints a dash, as
    // does the absent H phase centre. The float 100.25 shows as 100.3, and the cross-polar peak of
    // no power prints -inf dB.
    EXPECT_EQ(out.text(), R"(Conical horn in the TE11 mode: the pattern from its aperture field

Horn
  aperture radius a                   1.2500 cm
  slant length L                     10.0000 cm
  flare half-angle asin(a/L)          7.1808 deg
  axial length sqrt(L^2-a^2)          9.9216 cm

Frequency
  f                                   8.0000 GHz
  wavelength lambda                   3.7500 cm
  ka = 2 pi a / lambda                2.0944
  S = a^2 / (2 lambda L)              0.0208 wavelengths

                                 table model  integrated
  gain, directivity (dB)                1.50       0.000
  3 dB E-plane beamwidth (deg)         100.3      120.12
  3 dB H-plane beamwidth (deg)           NaN        0.06
  10 dB E-plane beamwidth (deg)          0.1           -
  10 dB H-plane beamwidth (deg)          NaN        0.10

Phase centre, behind the aperture     d (cm)    d/lambda   fitted over
  E plane                             0.0000      0.0000   0 to 90.00 deg
  H plane                                  -           -   0 to 0.05 deg

Cross-polar peak, 45 deg plane
  level                                 -inf dB
  at theta                              0.00 deg

Notes
- No table 3 dB H-plane beamwidth: its pattern point u = 2.0377
  lies beyond ka = 2.0944, where sin(theta) = u / ka has no angle.
- No table 10 dB H-plane beamwidth: its pattern point u = 3.5191
  lies beyond ka = 2.0944, where sin(theta) = u / ka has no angle.
- The E-plane pattern stays above -10 dB up to 90 deg: it has no integrated
  10 dB beamwidth, and its phase centre is fitted from 0 to 90 deg.
- No H-plane phase centre: fewer than two fit points, one each 0.1 deg,
  lie within its 10 dB angle.

Pattern: levels in dB relative to the on-axis co-polar power; phases in deg
relative to the axis, referred to the centre of the aperture
   theta   E plane   H plane  cross 45   E phase   H phase
     deg        dB        dB        dB       deg       deg
       0      0.00      0.00      -inf       0.0       0.0
)");
}

// The identifiers of the notes, in order.
std::vector<std::string_view> ids(const std::vector<Note>& notes) {
    // Gathers only the ids, so a whole sequence of notes, repeats included, compares in one
    // assertion.
    std::vector<std::string_view> all;
    for (const Note& note : notes) all.push_back(note.id);
    return all;
}

// True at the first note with this id; how many notes share it does not matter here.
bool hasNote(const std::vector<Note>& notes, std::string_view id) {
    for (const Note& note : notes) {
        if (note.id == id) return true;
    }
    return false;
}

TEST(HornNotesTest, TheTablesEndsAndTheRim) {
    HornSummary summary = sampleSummary();
    const struct {
        double s;
        std::optional<double> lastAngle;
        bool gain, beamwidths, rim;
    } cases[] = {
        {0.72, 60, false, false, false},
        {0.7200001, 60.001, false, true, true},
        {0.8, 90, false, true, true},
        {0.8000001, 180, true, true, true},
        {0.8000001, std::nullopt, true, true, false},  // no table: the JSON object
    };
    // One summary serves every case, with only s changing; the rim message prints -1 for the case
    // with no table.
    for (const auto& c : cases) {
        summary.horn.s = c.s;
        const std::vector<Note> notes = hornNotes(summary, c.lastAngle);
        EXPECT_EQ(hasNote(notes, "s_beyond_gain_table"), c.gain) << c.s;
        EXPECT_EQ(hasNote(notes, "s_beyond_beamwidth_tables"), c.beamwidths) << c.s;
        EXPECT_EQ(hasNote(notes, "rim_diffraction"), c.rim) << c.lastAngle.value_or(-1);
    }
}

// Each note names the JSON values it concerns, so that a script reading a
// value can tell whether a note qualifies it.
TEST(HornNotesTest, EachNamesTheValuesItConcerns) {
    HornSummary summary = sampleSummary();
    // An s of 0.9 passes both table thresholds, so with the fixture's missing values every note
    // kind appears. The ka note appears twice, once per NaN table beamwidth.
    summary.horn.s = 0.9;
    const std::vector<Note> notes = hornNotes(summary, 90);
    ASSERT_EQ(ids(notes), (std::vector<std::string_view>{"s_beyond_gain_table", "s_beyond_beamwidth_tables",
                                                         "pattern_point_beyond_ka", "pattern_point_beyond_ka",
                                                         "level_not_reached", "no_phase_center", "rim_diffraction"}));
    using Keys = std::vector<std::string>;
    EXPECT_EQ(notes[0].values, Keys{"gain_db"});
    EXPECT_EQ(notes[1].values, (Keys{"beamwidth_deg.table.3db_e", "beamwidth_deg.table.3db_h",
                                     "beamwidth_deg.table.10db_e", "beamwidth_deg.table.10db_h"}));
    // Each ka note names only the table beamwidth that is NaN in the fixture: index 1 gives the 3
    // dB H-plane width, index 3 the 10 dB one.
    EXPECT_EQ(notes[2].values, Keys{"beamwidth_deg.table.3db_h"});
    EXPECT_EQ(notes[3].values, Keys{"beamwidth_deg.table.10db_h"});
    // No 10 dB angle: the phase centre is fitted to 90 degrees instead.
    EXPECT_EQ(notes[4].values,
              (Keys{"beamwidth_deg.integrated.10db_e", "phase_center.e", "phase_center_wavelengths.e"}));
    EXPECT_EQ(notes[5].values, (Keys{"phase_center.h", "phase_center_wavelengths.h"}));
    // The rim note names no single value, so its list is empty.
    EXPECT_EQ(notes[6].values, Keys{});
}

TEST(HornNotesTest, NoneForAHornInEveryRange) {
    HornSummary summary = sampleSummary();
    // Filling the two NaN table beamwidths, every integrated beamwidth and the H phase centre
    // clears every note. A last angle of 60 is, by the case table above, still free of the rim
    // note.
    summary.table.beamwidth[1] = summary.table.beamwidth[3] = 20;
    for (auto& width : summary.integrated.beamwidthDeg) width = 20;
    summary.integrated.phaseCentre[1].wavelengths = 0.1;
    EXPECT_TRUE(hornNotes(summary, 60).empty());
    EXPECT_TRUE(hornNotes(summary, std::nullopt).empty());
}

// A note's lines go into the report behind "- " or two blanks, and into the
// JSON object joined: each fits the report's 80 columns, and none holds a
// character a JSON string would have to escape.
TEST(HornNotesTest, EachLineFitsEightyAndNeedsNoEscape) {
    HornSummary summary = sampleSummary();
    // The same settings as the test above, giving the full set of note kinds to check.
    summary.horn.s = 0.9;
    for (const Note& note : hornNotes(summary, 90)) {
        for (const std::string& line : note.lines) {
            // The 2 counts the "- " or two-blank prefix each line gets in the report.
            EXPECT_LE(line.size() + 2, 80u) << line;
            // Printable ASCII only, with neither a quote nor a backslash, so each line enters a
            // JSON string unchanged.
            for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F && c != '"' && c != '\\') << line;
        }
    }
}

}  // namespace
}  // namespace pattern

namespace pattern {
namespace {

// The report's reflector section alone: from its title to the notes.
std::string reflectorSectionOf(const ReflectorValues& reflector) {
    HornSummary summary = sampleSummary();
    // Gives the E phase centre a value, 0.5 wavelengths or 1.8750 cm at this 3.75 cm wavelength,
    // so the focus section has a row to set beside the best focus.
    summary.integrated.phaseCentre[0].wavelengths = 0.5;
    summary.reflector = reflector;
    StringSink out;
    writeReport(summary, aperture::HornPattern(2.0943951023931953, 0.020833333333333332), angleGrid(1, 0.5), out);
    const std::string& text = out.text();
    const std::size_t start = text.find("Reflector feed"), end = text.find("Notes\n");
    // The section runs from its title up to, not including, the notes heading. If either is
    // missing the whole report comes back, so the failing comparison shows it.
    return start == std::string::npos || end == std::string::npos ? text : text.substr(start, end - start);
}

TEST(ReportOutputTest, OneReflectorWithItsFocusBesideThePhaseCentres) {
    // Fractions print as percents, 0.5 as 50.00 %, and the focus of -0.5 wavelengths is -1.8750
    // cm. The H phase centre, absent in the fixture, gets dashes, and f/D 0.4330 is 1/(4 tan 30
    // deg).
    EXPECT_EQ(reflectorSectionOf(sampleReflector(EdgeForm::angle, false)), R"(Reflector feed, edge angle theta0 = 60.0000 deg (f/D = 0.4330)
  spillover                            50.00 %
  polarisation                        100.00 %
  illumination (taper)                100.00 %
  phase, focus at its best             50.00 %
  aperture efficiency                  25.00 %
  phase, focus at the aperture         25.00 %
  edge taper, E plane                 -12.50 dB
  edge taper, H plane                   0.00 dB

Focus, behind the aperture            d (cm)    d/lambda
  best for this reflector            -1.8750     -0.5000
  E-plane phase centre                1.8750      0.5000
  H-plane phase centre                     -           -

)");
    // Given by f/D, the title leads with it and puts the derived edge angle, 90 deg for 0.25, in
    // parentheses.
    EXPECT_TRUE(reflectorSectionOf(sampleReflector(EdgeForm::fOverD, false))
                    .starts_with("Reflector feed, f/D = 0.2500 (edge angle theta0 = 90.0000 deg)\n"));
}

TEST(ReportOutputTest, AScanTableAndItsHighestAperture) {
    // The between-neighbours row is the fixture's optimum: 0.4375 prints as 43.75 %, and its edge
    // of 72.25 deg gives f/D = 1/(4 tan 36.125 deg) = 0.3425.
    EXPECT_EQ(reflectorSectionOf(sampleReflector(EdgeForm::angle, true)), R"(Reflector feed against the edge angle theta0: efficiencies in percent,
with the focus at its best for each reflector
  theta0     f/D  spill    pol  illum  phase aperture  taper E  taper H    focus
     deg                                                    dB       dB       cm
    60.0  0.4330  50.00 100.00 100.00  50.00    25.00   -12.50     0.00  -1.8750
    70.5  0.3537  50.00 100.00 100.00  75.00    37.50   -12.50     0.00  -1.8750
    81.0  0.2927  50.00 100.00 100.00  50.00    25.00   -12.50     0.00  -1.8750

Highest aperture efficiency       aperture %  theta0 deg         f/D  focus (cm)
  in the table                         37.50       70.50      0.3537     -1.8750
  between its neighbours               43.75       72.25      0.3425     -1.8750

)");
}

TEST(ReportOutputTest, AScanByFOverDLeadsWithItAndSaysWhenItsBestEndsIt) {
    ReflectorValues reflector = sampleReflector(EdgeForm::fOverD, true);
    // Moving the best to the last row changes only the table's row, now 0.75 at 36.87 deg and
    // 25.00 %. The optimum stays the fixture's, and bestAtEnd adds the line saying the scan ends
    // there.
    reflector.bestRow = 2;
    reflector.bestAtEnd = true;
    const std::string section = reflectorSectionOf(reflector);
    EXPECT_NE(section.find("\n     f/D  theta0  spill    pol  illum  phase aperture  taper E  taper H    focus\n"
                           "             deg                                            dB       dB       cm\n"
                           "    0.25   90.00  50.00"),
              std::string::npos)
        << section;
    EXPECT_NE(section.find("  in the table                         25.00       36.87      0.7500     -1.8750\n"
                           "  between its neighbours               43.75       72.25      0.3425     -1.8750\n"
                           "  That row ends the scan: the highest may lie beyond it.\n"),
              std::string::npos)
        << section;
    for (std::size_t start = 0, end; start < section.size(); start = end + 1) {
        end = section.find('\n', start);
        // end - start leaves out the newline, so this is the printed width of each line.
        EXPECT_LE(end - start, 80u) << section.substr(start, end - start);
    }
}

}  // namespace
}  // namespace pattern
