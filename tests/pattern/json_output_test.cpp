// The JSON object on fixed values: key order, shortest numbers of float and
// double, null for what does not exist or is not finite, no negative zero,
// and the notes.

#include "pattern/json_output.hpp"

#include <gtest/gtest.h>

#include "pattern/summary_fixture.hpp"

namespace pattern {
namespace {

// The whole object is compared as text. That fixes the key order and indentation, doubles such as
// ka in their shortest round-trip digits, and null for the missing table H beamwidths, the
// integrated 10 dB E width, the H phase centre and the cross-polar level. Every null but the
// cross-polar level has a note.
TEST(JsonOutputTest, EveryKeyInOrderWithNullsWhereNoValueExists) {
    StringSink out;
    writeJson(sampleSummary(), out);
    // Each note gives an id, the dotted paths of the values it explains, and a text. The notes are
    // ordered as the table beamwidths, then the level never reached, then the phase centre. A
    // single note may cover several values, as level_not_reached does for the 10 dB E width and
    // both E phase-centre keys.
    EXPECT_EQ(out.text(),
              "{\n"
              "  \"unit\": \"cm\",\n"
              "  \"radius\": 1.25,\n"
              "  \"slant\": 10,\n"
              "  \"frequency_ghz\": 8,\n"
              "  \"wavelength\": 3.75,\n"
              "  \"ka\": 2.0943951023931953,\n"
              "  \"s\": 0.020833333333333332,\n"
              "  \"flare_half_angle_deg\": 7.180755781458282,\n"
              "  \"axial_length\": 9.921567416492215,\n"
              "  \"gain_db\": 1.5,\n"
              "  \"directivity_db\": 0,\n"
              "  \"beamwidth_deg\": {\n"
              "    \"table\": {\"3db_e\": 100.25, \"3db_h\": null, \"10db_e\": 0.05, \"10db_h\": null},\n"
              "    \"integrated\": {\"3db_e\": 120.125, \"3db_h\": 0.06, \"10db_e\": null, \"10db_h\": 0.1}\n"
              "  },\n"
              "  \"phase_center\": {\"e\": 0, \"h\": null},\n"
              "  \"phase_center_wavelengths\": {\"e\": 0, \"h\": null},\n"
              "  \"cross_polar_peak_db\": null,\n"
              "  \"cross_polar_peak_angle_deg\": 0,\n"
              "  \"notes\": [\n"
              "    {\"id\": \"pattern_point_beyond_ka\", \"values\": [\"beamwidth_deg.table.3db_h\"], \"text\": \"No "
              "table 3 dB H-plane beamwidth: its pattern point u = 2.0377 lies beyond ka = 2.0944, where sin(theta) = "
              "u / ka has no angle.\"},\n"
              "    {\"id\": \"pattern_point_beyond_ka\", \"values\": [\"beamwidth_deg.table.10db_h\"], \"text\": \"No "
              "table 10 dB H-plane beamwidth: its pattern point u = 3.5191 lies beyond ka = 2.0944, where sin(theta) "
              "= u / ka has no angle.\"},\n"
              "    {\"id\": \"level_not_reached\", \"values\": [\"beamwidth_deg.integrated.10db_e\", "
              "\"phase_center.e\", \"phase_center_wavelengths.e\"], \"text\": \"The E-plane pattern stays above -10 "
              "dB up to 90 deg: it has no integrated 10 dB beamwidth, and its phase centre is fitted from 0 to 90 "
              "deg.\"},\n"
              "    {\"id\": \"no_phase_center\", \"values\": [\"phase_center.h\", \"phase_center_wavelengths.h\"], "
              "\"text\": \"No H-plane phase centre: fewer than two fit points, one each 0.1 deg, lie within its 10 dB "
              "angle.\"}\n"
              "  ]\n"
              "}\n");
}

// The cross-polar level stays null here, yet no note covers it, so an empty notes array prints as
// [] on the closing lines.
TEST(JsonOutputTest, NotesAreAnEmptyArrayWhenThereIsNothingToSay) {
    HornSummary summary = sampleSummary();
    // This fills the two table beamwidths whose pattern points lay beyond ka, which removes both
    // pattern_point_beyond_ka notes.
    summary.table.beamwidth[1] = summary.table.beamwidth[3] = 20;
    // Filling every integrated width, including the 10 dB E width, removes level_not_reached.
    for (auto& width : summary.integrated.beamwidthDeg) width = 20;
    // With an H phase centre in wavelengths, no_phase_center goes too.
    summary.integrated.phaseCentre[1].wavelengths = 0.1;
    StringSink out;
    writeJson(summary, out);
    EXPECT_TRUE(out.text().ends_with("  \"cross_polar_peak_angle_deg\": 0,\n  \"notes\": []\n}\n")) << out.text();
}

// The sample wavelength is 3.75 in the unit. So 0.5 becomes 0.5 × 3.75 = 1.875, and -0.25 becomes
// -0.25 × 3.75 = -0.9375, with the sign kept.
TEST(JsonOutputTest, PhaseCentresInTheUnitAreWavelengthsTimesLambda) {
    HornSummary summary = sampleSummary();
    summary.integrated.phaseCentre[0].wavelengths = 0.5;
    summary.integrated.phaseCentre[1].wavelengths = -0.25;
    StringSink out;
    writeJson(summary, out);
    EXPECT_NE(out.text().find("\"phase_center\": {\"e\": 1.875, \"h\": -0.9375},\n"), std::string::npos);
    EXPECT_NE(out.text().find("\"phase_center_wavelengths\": {\"e\": 0.5, \"h\": -0.25},\n"), std::string::npos);
}

// The table gain is a float. It is written as the shortest text that reads back to that float,
// 19.175043, rather than the seventeen digits of its double value.
TEST(JsonOutputTest, TableValuesAreTheShortestTextOfTheFloat) {
    HornSummary summary = sampleSummary();
    summary.table.gain = 19.175043f;  // 19.17504310607910156 as a double
    // The inch unit is written as "in".
    summary.unit = LengthUnit::inch;
    StringSink out;
    writeJson(summary, out);
    EXPECT_NE(out.text().find("\"gain_db\": 19.175043,\n"), std::string::npos);
    EXPECT_NE(out.text().find("\"unit\": \"in\",\n"), std::string::npos);
}

}  // namespace
}  // namespace pattern

namespace pattern {
namespace {

// Puts a reflector into the sample summary and returns the JSON written for it.
std::string jsonOf(const ReflectorValues& reflector) {
    HornSummary summary = sampleSummary();
    summary.reflector = reflector;
    StringSink out;
    writeJson(summary, out);
    return out.text();
}

// A single reflector result is one object, placed after cross_polar_peak_angle_deg and before
// notes, with its keys in a fixed order.
TEST(JsonOutputTest, OneReflectorIsOneObjectBetweenTheCrossPolarPeakAndTheNotes) {
    // Given false, sampleReflector yields one result; the scan test below passes true.
    const std::string json = jsonOf(sampleReflector(EdgeForm::fOverD, false));
    EXPECT_NE(json.find("  \"cross_polar_peak_angle_deg\": 0,\n"
                               "  \"reflector\": {\n"
                               "    \"edge_angle_deg\": 90,\n"
                               "    \"f_over_d\": 0.25,\n"
                               "    \"spillover\": 0.5,\n"
                               "    \"polarisation\": 1,\n"
                               "    \"illumination\": 1,\n"
                               "    \"phase\": 0.5,\n"
                               "    \"phase_at_aperture\": 0.25,\n"
                               "    \"aperture_efficiency\": 0.25,\n"
                               "    \"focus_behind_aperture\": -1.875,\n"
                               "    \"edge_taper_e_db\": -12.5,\n"
                               "    \"edge_taper_h_db\": 0\n"
                               "  },\n"
                               "  \"notes\": ["),
              std::string::npos)
        << json;
}

TEST(JsonOutputTest, AScanIsAnArrayOfRowsTheBestRowAndTheOptimum) {
    const std::string json = jsonOf(sampleReflector(EdgeForm::angle, true));
    // Only the angle, f/D, phase and efficiency differ between rows. In these rows, efficiency
    // equals spillover × polarisation × illumination × phase, for example 0.5 × 1 × 1 × 0.75 =
    // 0.375.
    auto row = [](std::string_view angle, std::string_view fOverD, std::string_view phase, std::string_view aperture) {
        return "{\"edge_angle_deg\": " + std::string(angle) + ", \"f_over_d\": " + std::string(fOverD) +
               ", \"spillover\": 0.5, \"polarisation\": 1, \"illumination\": 1, \"phase\": " + std::string(phase) +
               ", \"phase_at_aperture\": 0.25, \"aperture_efficiency\": " + std::string(aperture) +
               ", \"focus_behind_aperture\": -1.875, \"edge_taper_e_db\": -12.5, \"edge_taper_h_db\": 0}";
    };
    // The scanned angles as given; f/D from them.
    EXPECT_NE(json.find("  \"cross_polar_peak_angle_deg\": 0,\n"
                               "  \"reflector\": [\n"
                               "    " + row("60", "0.43301270189221935", "0.5", "0.25") + ",\n" +
                               "    " + row("70.5", "0.3537418180289238", "0.75", "0.375") + ",\n" +
                               "    " + row("81", "0.29271239152813483", "0.5", "0.25") + "\n" +
                               "  ],\n"
                               "  \"reflector_best_row\": 1,\n"
                               "  \"reflector_optimum\": {\n"
                               "    \"edge_angle_deg\": 72.25,\n"
                               "    \"f_over_d\": 0.3425215387123584,\n"
                               "    \"spillover\": 0.5,\n"
                               "    \"polarisation\": 1,\n"
                               "    \"illumination\": 1,\n"
                               "    \"phase\": 0.875,\n"
                               "    \"phase_at_aperture\": 0.25,\n"
                               "    \"aperture_efficiency\": 0.4375,\n"
                               "    \"focus_behind_aperture\": -1.875,\n"
                               "    \"edge_taper_e_db\": -12.5,\n"
                               "    \"edge_taper_h_db\": 0\n"
                               "  },\n"
                               "  \"notes\": ["),
              std::string::npos)
        << json;
}

}  // namespace
}  // namespace pattern
