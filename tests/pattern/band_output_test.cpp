// A band's outputs from a summary made by hand: full-wave rows whose values
// print exactly (36.125 and -90.25 round to even), and rows that lack a
// beamwidth and a phase centre,
// which every format must show as missing and the notes must name.

#include "pattern/band_output.hpp"

#include <gtest/gtest.h>

#include "pattern/fullwave_summary.hpp"
#include "pattern/horn_notes.hpp"

namespace pattern {
namespace {

// Pattern values for one row. With complete false, the fourth beamwidth and the H-plane phase
// centre stay empty, and every format has to show them as missing. 44.0625 is exact in binary, so
// at two decimals it prints as 44.06.
IntegratedValues rowValues(bool complete) {
    IntegratedValues v{};
    v.directivityDb = 18.5;
    v.beamwidthDeg[0] = 20.25;
    v.beamwidthDeg[1] = 24.5;
    v.beamwidthDeg[2] = 36.125;
    if (complete) v.beamwidthDeg[3] = 44.0625;
    v.phaseCentre[0] = {2.0, 18};
    // The 90 stays even when the centre is missing; the level note quotes it as the fit's range,
    // "fitted from 0 to 90 deg".
    v.phaseCentre[1] = {complete ? std::optional(0.5) : std::nullopt, 90};
    v.crossPolarPeakDb = -18.25;
    v.crossPolarPeakAngleDeg = 22.5;
    return v;
}

// Three rows at 9, 9.5 and 10 GHz, and only 10 GHz is complete, so the notes count 2 of the 3
// frequencies, from 9 to 9.5 GHz. Without fullWave, the setup and each row's feed values stay
// empty.
BandSummary band(bool fullWave) {
    BandSummary summary{};
    summary.unit = LengthUnit::centimetre;
    summary.cone = hornQuantities(4.5, 15, 10, LengthUnit::centimetre);
    if (fullWave) summary.setup = FullWaveSetup{std::nullopt, std::nullopt, 1.25, -10.5, {"12", 12}};
    // One decimal for the frequency column: 9 prints as 9.0 and 10 as 10.0.
    summary.decimals = 1;
    // Each number comes back in its own CSV column with that column's decimals: -90.25 as -90.250,
    // 1.0625 as 1.062500 and 0.99875 as 0.998750.
    const FullWaveValues feed{-30.5, -90.25, 1.0625, -25.5, 0.99875, 268};
    // The 2.5 scales the centres given in wavelengths: the CSV shows 5.0000 and 1.2500 beside
    // 2.000000 and 0.500000, that is 2.0 × 2.5 and 0.5 × 2.5.
    for (const double f : {9.0, 9.5, 10.0})
        summary.rows.push_back({f, 2.5, rowValues(f == 10.0), fullWave ? std::optional(feed) : std::nullopt});
    return summary;
}

TEST(BandOutputTest, TheCsvHasTheModelsColumnsAndNanWhereAValueIsMissing) {
    StringSink fullWave, aperture;
    writeBandCsv(band(true), fullWave);
    writeBandCsv(band(false), aperture);
    // Only the last two rows are compared, from the final "\n9.5," on. The 9.5 GHz row has nan for
    // the 10 dB H-plane beamwidth and for both H-plane centre columns, while the 10 GHz row has
    // every value.
    EXPECT_EQ(fullWave.text().substr(fullWave.text().rfind("\n9.5,")),
              "\n9.5,-30.5000,-90.250,1.062500,18.5000,20.2500,24.5000,36.1250,nan,5.0000,nan,2.000000,nan,"
              "-18.2500,22.5000,-25.5000,0.998750,268\n"
              "10.0,-30.5000,-90.250,1.062500,18.5000,20.2500,24.5000,36.1250,44.0625,5.0000,1.2500,2.000000,"
              "0.500000,-18.2500,22.5000,-25.5000,0.998750,268\n");
    // The aperture CSV has no feed columns: the directivity follows the frequency straight away.
    EXPECT_TRUE(aperture.text().starts_with("frequency_ghz,directivity_db,beamwidth_3db_e_deg,"));
    EXPECT_NE(aperture.text().find("\n9.0,18.5000,20.2500,24.5000,36.1250,nan,5.0000,nan,2.000000,nan,"
                                   "-18.2500,22.5000\n"),
              std::string::npos)
        << aperture.text();
}

TEST(BandOutputTest, TheReportRowsFitEightyColumnsWithDashesWhereMissing) {
    StringSink report;
    writeBandReport(band(true), report);
    const std::string& text = report.text();
    // At two decimals 36.125 gives 36.12, and -90.25 at one decimal gives -90.2. Dashes fill the
    // two values missing at 9 GHz.
    EXPECT_NE(text.find("\n     9.0 -30.50  -90.2  18.50  20.25  24.50  36.12      -  5.0000       - -18.25\n"),
              std::string::npos)
        << text;
    StringSink aperture;
    writeBandReport(band(false), aperture);
    // The aperture report keeps the places of the full-wave columns but fills them with dashes, so
    // both models share one layout.
    EXPECT_NE(aperture.text().find("\n    10.0      -      -  18.50  20.25  24.50  36.12  44.06  5.0000  1.2500 -18.25\n"),
              std::string::npos)
        << aperture.text();
    // Every line of both reports, taken from one newline to the next, must fit in 80 characters.
    for (const std::string* out : {&text, &aperture.text()}) {
        for (std::size_t start = 0, end; start < out->size(); start = end + 1) {
            end = out->find('\n', start);
            EXPECT_LE(end - start, 80u) << out->substr(start, end - start);
        }
    }
}

TEST(BandOutputTest, ANoteNamesHowManyFrequenciesLackAValueAndWhichKeys) {
    const std::vector<Note> notes = bandNotes(band(true));
    // The gap is named twice: first the keys that lack a value, then the reason the H-plane phase
    // centre is absent.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].id, "level_not_reached");
    EXPECT_EQ(notes[0].values,
              (std::vector<std::string>{"beamwidth_deg.10db_h", "phase_center.h", "phase_center_wavelengths.h"}));
    EXPECT_EQ(notes[0].lines, (std::vector<std::string>{
                                  "The H-plane pattern stays above -10 dB up to 90 deg at 2 of the 3",
                                  "frequencies, from 9 to 9.5 GHz: no 10 dB beamwidth, and the phase centre is",
                                  "fitted from 0 to 90 deg."}));
    EXPECT_EQ(notes[1].id, "no_phase_center");
    // The JSON object gives them after the rows.
    StringSink json;
    // The first "phase_center" in the text belongs to the 9 GHz row, whose H-plane centre is null
    // while its E-plane one is 2.0 × 2.5 = 5.
    writeBandJson(band(true), json);
    EXPECT_NE(json.text().find("{\"id\": \"no_phase_center\", \"values\": [\"phase_center.h\", "
                               "\"phase_center_wavelengths.h\"], \"text\": \"No H-plane phase centre at 2 of the 3 "
                               "frequencies, from 9 to 9.5 GHz: fewer than two fit points, one each 0.1 deg, lie "
                               "within its 10 dB angle.\"}"),
              std::string::npos)
        << json.text();
    EXPECT_NE(json.text().find("\"phase_center\": {\"e\": 5, \"h\": null}"), std::string::npos) << json.text();
}

// A solution that loses or gains more power than a converged one does is
// named, with its worst balance and where; one within the bound is not.
TEST(BandOutputTest, APowerBalanceOffIsNamedWithItsWorstAndWhere) {
    // The 9.5 GHz row loses 1 % and the 10 GHz row gains 3 %. The note quotes the larger
    // departure, 3.00 %, and spans the two frequencies that are off.
    BandSummary summary = band(true);
    summary.rows[1].fullWave->powerBalance = 0.99;
    summary.rows[2].fullWave->powerBalance = 1.03;
    const std::vector<Note> notes = bandNotes(summary);
    ASSERT_EQ(notes.back().id, "power_balance_off");
    EXPECT_EQ(notes.back().values, std::vector<std::string>{"power_balance"});
    EXPECT_EQ(notes.back().lines,
              (std::vector<std::string>{
                  "The power balance is off by 3.00 % at 2 of the 3 frequencies, from 9.5 to 10",
                  "GHz: the cut is too coarse for some feature of this horn, and the full-wave",
                  "figures may be wrong. A finer cut (--density) tells."}));
    // The unchanged band stays within the bound and raises no such note.
    for (const Note& note : bandNotes(band(true))) EXPECT_NE(note.id, "power_balance_off");

    // One frequency: the full-wave object's key.
    FullWaveSummary one{};
    // This single-frequency summary takes the 9.5 GHz feed values with a balance of 0.99, so its
    // note keeps the sign, -1.00 %, and names its key under full_wave.
    one.frequencyGHz = 10;
    one.setup = *summary.setup;
    one.integrated = rowValues(true);
    one.fullWave = *summary.rows[1].fullWave;
    const std::vector<Note> single = fullWaveNotes(one);
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back().id, "power_balance_off");
    EXPECT_EQ(single.back().values, std::vector<std::string>{"full_wave.power_balance"});
    EXPECT_EQ(single.back().lines.front(), "The power balance is off by -1.00 %: the cut is too coarse for some feature");
}

}  // namespace
}  // namespace pattern
