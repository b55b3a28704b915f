// --model full-wave through the real binary: the JSON object read by a real
// parser (Python's) for every kind of horn, the report saying what the
// JSON says, the power balance of every horn solved, a profile from
// docs/examples against the cone it describes, and the Touchstone file.
// Each solve takes a tenth of a second or less; the horns are small.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "pattern/run_pattern.hpp"
#include "pattern/run_python.hpp"

namespace {

const std::string kExamples = std::string(VELMOR_TEST_DATA) + "/../docs/examples";

// Reads the object on standard input, checks its keys and values, and
// prints "cone|none balance-ok notes-ids", or fails:
//   - the aperture model's keys in their order, then full_wave, then notes;
//   - full_wave's keys in the order of the issue, then the horn's;
//   - every number finite (NaN and Infinity refused), the full-wave values
//     all numbers but guide_length and wall for a profile;
//   - the other models' values numbers for a cone (the table model's
//     beamwidths may be null, and a note says so), all null without;
//   - every note's keys naming values of the object.
const std::string kCheck = R"(
import json, sys
def refuse(name):
    raise ValueError("not JSON: " + name)
TOP = ["unit", "radius", "slant", "frequency_ghz", "wavelength", "ka", "s", "flare_half_angle_deg",
       "axial_length", "gain_db", "directivity_db", "beamwidth_deg", "phase_center",
       "phase_center_wavelengths", "cross_polar_peak_db", "cross_polar_peak_angle_deg", "full_wave", "notes"]
FULL = ["directivity_db", "beamwidth_deg", "phase_center", "phase_center_wavelengths", "cross_polar_peak_db",
        "cross_polar_peak_angle_deg", "back_lobe_db", "s11_db", "s11_phase_deg", "vswr", "power_balance",
        "unknowns", "guide_radius", "guide_length", "wall", "port_z", "density"]
OTHER = ["s", "flare_half_angle_deg", "axial_length", "gain_db", "directivity_db", "cross_polar_peak_db",
         "cross_polar_peak_angle_deg"]
top = json.loads(sys.stdin.read(), parse_constant=refuse)
assert list(top) == TOP, list(top)
full = top["full_wave"]
assert list(full) == FULL, list(full)
assert list(full["beamwidth_deg"]) == ["3db_e", "3db_h", "10db_e", "10db_h"]
assert list(full["phase_center"]) == ["e", "h"] and list(full["phase_center_wavelengths"]) == ["e", "h"]
profile = full["guide_length"] is None
for key in FULL:
    if key in ("guide_length", "wall") and profile:
        continue
    if isinstance(full[key], dict):
        assert all(isinstance(v, (int, float)) for v in full[key].values()), (key, full[key])
    else:
        assert isinstance(full[key], (int, float)), (key, full[key])
assert isinstance(full["unknowns"], int) and full["unknowns"] > 0
cone = top["gain_db"] is not None
for key in OTHER:
    assert (top[key] is not None) == cone, (key, top[key])
for group in ("table", "integrated"):
    assert cone or all(v is None for v in top["beamwidth_deg"][group].values()), top["beamwidth_deg"]
ids = []
for note in top["notes"]:
    for key in note["values"]:
        value = top
        for part in key.split("."):
            value = value[part]
    ids.append(note["id"])
balance = abs(full["power_balance"] - 1) <= 0.002
print("cone" if cone else "none", "balanced" if balance else "unbalanced %r" % full["power_balance"], " ".join(ids))
)";

struct Horn {
    std::vector<std::string> arguments;  // after --model full-wave --unit cm --json
    std::string summary;                 // what kCheck prints
};

void PrintTo(const Horn& horn, std::ostream* out) {
    for (const std::string& argument : horn.arguments) *out << argument << " ";
}

const Horn kHorns[] = {
    // The validation horn, its feed and walls the defaults at 10 GHz.
    {{"4.5", "15", "10"}, "cone balanced \n"},
    // The same cone as a thin shell, solved with the electric-field equation.
    {{"--wall", "0", "4.5", "15", "10"}, "cone balanced \n"},
    // The open-ended guide: beside the cone of SLANT, and alone when SLANT
    // is no longer than the radius.
    {{"--guide-radius", "1.25", "--wall", "0.3", "1.25", "15", "10"},
     "cone balanced pattern_point_beyond_ka pattern_point_beyond_ka open_ended_guide\n"},
    {{"--guide-radius", "1.25", "--wall", "0", "1.25", "1", "10"}, "none balanced no_cone\n"},
    // Profiles: the dual-mode horn that steps out before its flare.
    {{"--profile", kExamples + "/stepped-horn.profile", "10"}, "none balanced no_cone\n"},
};

class FullWaveJsonTest : public testing::TestWithParam<Horn> {
protected:
    void SetUp() override {
        if (!fileExists(kPython)) GTEST_SKIP() << kPythonMissing;
    }
};

std::vector<std::string> fullWave(const std::vector<std::string>& rest) {
    std::vector<std::string> arguments = {"--model", "full-wave", "--unit", "cm"};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
}

std::string checked(const std::string& json) { return pythonOutput(kCheck, json); }

TEST_P(FullWaveJsonTest, KeysInTheirPlacesAndThePowerBalanced) {
    std::vector<std::string> arguments = fullWave({"--json"});
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const Outcome outcome = runPattern(arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.diagnostics;
    EXPECT_EQ(outcome.diagnostics, "");
    EXPECT_EQ(checked(outcome.console), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(Horns, FullWaveJsonTest, testing::ValuesIn(kHorns));

// The number after "key": in the JSON text, from `from` on.
double jsonNumber(const std::string& json, const std::string& key, std::size_t from = 0) {
    const std::size_t at = json.find("\"" + key + "\": ", from);
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? NAN : std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

// The report's line that begins with "  label", its blank-separated fields
// after the label.
std::vector<std::string> reportFields(const std::string& report, const std::string& label) {
    const std::size_t at = report.find("\n  " + label + " ");
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return {};
    const std::size_t end = report.find('\n', at + 1);
    std::istringstream line(report.substr(at + 3 + label.size(), end - at - 3 - label.size()));
    std::vector<std::string> fields;
    for (std::string field; line >> field;) fields.push_back(field);
    return fields;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// One horn, two prints: every full-wave figure of the report is the JSON's
// rounded to the report's decimals.
TEST(FullWaveOutputTest, TheReportSaysWhatTheJsonSays) {
    const std::vector<std::string> horn = {"--unit", "cm", "--model", "full-wave", "4.5", "15", "10"};
    std::vector<std::string> asJson = horn;
    asJson.push_back("--json");
    const Outcome report = runPattern(horn);
    const Outcome json = runPattern(asJson);
    ASSERT_EQ(report.exitCode, 0) << report.diagnostics;
    ASSERT_EQ(json.exitCode, 0) << json.diagnostics;
    const std::string& r = report.console;
    const std::size_t full = json.console.find("\"full_wave\"");
    ASSERT_NE(full, std::string::npos);
    auto fw = [&](const std::string& key) { return jsonNumber(json.console, key, full); };

    // The comparison: table model, aperture, full-wave, difference.
    EXPECT_EQ(reportFields(r, "gain, directivity (dB)").at(2), fixed(fw("directivity_db"), 3));
    const std::size_t widths = json.console.find("\"beamwidth_deg\"", full);
    const char* keys[] = {"3db_e", "3db_h", "10db_e", "10db_h"};
    const char* labels[] = {"3 dB E-plane beamwidth (deg)", "3 dB H-plane beamwidth (deg)",
                            "10 dB E-plane beamwidth (deg)", "10 dB H-plane beamwidth (deg)"};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(reportFields(r, labels[n]).at(2), fixed(jsonNumber(json.console, keys[n], widths), 2)) << keys[n];
    // The phase centres: aperture, full-wave, difference.
    const std::size_t centres = json.console.find("\"phase_center\"", full);
    const std::size_t inWavelengths = json.console.find("\"phase_center_wavelengths\"", full);
    EXPECT_EQ(reportFields(r, "E plane, d (cm)").at(1), fixed(jsonNumber(json.console, "e", centres), 4));
    EXPECT_EQ(reportFields(r, "H plane, d (cm)").at(1), fixed(jsonNumber(json.console, "h", centres), 4));
    EXPECT_EQ(reportFields(r, "E plane, d/lambda").at(1), fixed(jsonNumber(json.console, "e", inWavelengths), 4));
    EXPECT_EQ(reportFields(r, "H plane, d/lambda").at(1), fixed(jsonNumber(json.console, "h", inWavelengths), 4));
    EXPECT_EQ(reportFields(r, "level (dB)").at(1), fixed(fw("cross_polar_peak_db"), 2));
    EXPECT_EQ(reportFields(r, "at theta (deg)").at(1), fixed(fw("cross_polar_peak_angle_deg"), 2));
    // The solution's own.
    EXPECT_EQ(reportFields(r, "|S11| at the throat").at(0), fixed(fw("s11_db"), 2));
    EXPECT_EQ(reportFields(r, "S11 phase at the throat").at(0), fixed(fw("s11_phase_deg"), 1));
    EXPECT_EQ(reportFields(r, "VSWR").at(0), fixed(fw("vswr"), 4));
    EXPECT_EQ(reportFields(r, "back lobe, level at 180 deg").at(0), fixed(fw("back_lobe_db"), 2));
    EXPECT_EQ(reportFields(r, "power balance").at(0), fixed(fw("power_balance"), 5));
    EXPECT_EQ(reportFields(r, "unknowns").at(0), fixed(fw("unknowns"), 0));
    // VSWR from |S11|, and the back lobe from the pattern table's last row,
    // where the two planes agree: the field straight back has one
    // direction whatever phi.
    const double gamma = std::pow(10, fw("s11_db") / 20);
    EXPECT_NEAR(fw("vswr"), (1 + gamma) / (1 - gamma), 1e-12);
    const Outcome csv = runPattern({"--unit", "cm", "--model", "full-wave", "--csv", "--step", "45", "--to", "180",
                                    "4.5", "15", "10"});
    const std::string last = csv.console.substr(csv.console.rfind("180,"));
    std::istringstream fields(last);
    std::string theta, e, h;
    std::getline(fields, theta, ',');
    std::getline(fields, e, ',');
    std::getline(fields, h, ',');
    EXPECT_EQ(e, fixed(fw("back_lobe_db"), 4));
    EXPECT_NEAR(std::strtod(e.c_str(), nullptr), std::strtod(h.c_str(), nullptr), 2e-4);
}

// The example profile of the validation horn is the cone to the 1e-5 cm of
// its decimals: the same figures to far below the model's accuracy.
TEST(FullWaveOutputTest, TheExampleProfileIsTheValidationCone) {
    const Outcome cone = runPattern(fullWave({"--json", "4.5", "15", "10"}));
    const Outcome profile = runPattern(fullWave({"--json", "--profile", kExamples + "/validation-horn.profile", "10"}));
    ASSERT_EQ(cone.exitCode, 0) << cone.diagnostics;
    ASSERT_EQ(profile.exitCode, 0) << profile.diagnostics;
    const std::size_t c = cone.console.find("\"full_wave\""), p = profile.console.find("\"full_wave\"");
    EXPECT_NEAR(jsonNumber(profile.console, "directivity_db", p), jsonNumber(cone.console, "directivity_db", c), 0.01);
    for (const char* key : {"3db_e", "3db_h", "10db_e", "10db_h"})
        EXPECT_NEAR(jsonNumber(profile.console, key, p), jsonNumber(cone.console, key, c), 0.05) << key;
    EXPECT_NEAR(jsonNumber(profile.console, "s11_db", p), jsonNumber(cone.console, "s11_db", c), 0.2);
    EXPECT_NEAR(jsonNumber(profile.console, "port_z", p), jsonNumber(cone.console, "port_z", c), 1e-3);
    EXPECT_EQ(jsonNumber(profile.console, "guide_radius", p), 1.25);
    EXPECT_NE(profile.console.find("\"slant\": null"), std::string::npos);
}

// The validation horn's open-ended guide alone, 39 unknowns: the cheapest
// horn to solve.
const std::vector<std::string> kOpenGuide = {"--guide-radius", "1.25", "--wall", "0", "1.25", "1", "10"};

TEST(FullWaveOutputTest, ATouchstoneFileOfOneFrequencyHoldsOneLine) {
    const TempDir dir;
    std::vector<std::string> arguments = fullWave({"--json", "--touchstone", "guide.s1p"});
    arguments.insert(arguments.end(), kOpenGuide.begin(), kOpenGuide.end());
    const Outcome outcome = runPatternIn(dir, arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.diagnostics;
    std::istringstream file(readFile(dir.file("guide.s1p")));
    std::vector<std::string> comments, data;
    std::string option;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("!")) {
            comments.push_back(line);
        } else if (line.starts_with("#")) {
            option = line;
        } else {
            data.push_back(line);
        }
    }
    EXPECT_EQ(option, "# GHZ S DB R 1");
    ASSERT_EQ(comments.size(), 4u);
    EXPECT_EQ(comments[2], "! port 1: the TE11 mode of the feed guide, normalised to its own wave impedance");
    EXPECT_EQ(comments[3], "! reference plane: the throat, where the feed guide meets the cone, z = 0.0000 cm");
    ASSERT_EQ(data.size(), 1u);
    const std::size_t full = outcome.console.find("\"full_wave\"");
    EXPECT_EQ(data[0], "10 " + fixed(jsonNumber(outcome.console, "s11_db", full), 4) + " " +
                           fixed(jsonNumber(outcome.console, "s11_phase_deg", full), 3));
}

TEST(FullWaveOutputTest, AnUnwritableTouchstoneFileIsStatusOneAndNothingElse) {
    const TempDir dir;
    std::vector<std::string> arguments = fullWave({"--touchstone", "missing/guide.s1p"});
    arguments.insert(arguments.end(), kOpenGuide.begin(), kOpenGuide.end());
    const Outcome outcome = runPatternIn(dir, arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.diagnostics, "velmor-pattern: cannot write 'missing/guide.s1p': No such file or directory\n");
    EXPECT_EQ(outcome.console, "");
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{});
}

// --model aperture is what a run without --model always was.
TEST(FullWaveOutputTest, TheApertureModelIsTheDefault) {
    for (const std::vector<std::string>& form : {std::vector<std::string>{"--json"}, std::vector<std::string>{}}) {
        std::vector<std::string> plain = form, named = form;
        plain.insert(plain.end(), {"2", "8", "10"});
        named.insert(named.end(), {"--model", "aperture", "2", "8", "10"});
        EXPECT_EQ(runPattern(named).console, runPattern(plain).console);
    }
}

}  // namespace
