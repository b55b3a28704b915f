// The JSON object through a real parser, Python's, which is told to refuse
// the NaN and Infinity it would otherwise let through: every key in its
// place, numbers where values exist and null where they do not, and notes
// whose keys name values of the object.

#include <gtest/gtest.h>

#include "pattern/run_pattern.hpp"
#include "pattern/run_python.hpp"

namespace {

// Prints "path type" for every value but the notes, in the object's order,
// then "notes N", N the number of notes; or fails.
const std::string kWalk = R"(
import json, sys
def refuse(name):
    raise ValueError("not JSON: " + name)
def walk(path, value):
    if isinstance(value, dict):
        for key, inner in value.items():
            walk(path + [key], inner)
    elif path == ["notes"]:
        print("notes", len(value))
    else:
        kind = "null" if value is None else type(value).__name__
        print(".".join(path), "number" if kind in ("int", "float") else kind)
walk([], json.loads(sys.stdin.read(), parse_constant=refuse))
)";

// Prints "id key key ..." for every note, each key looked up in the object
// (a key that names no value fails), or fails.
const std::string kNotes = R"(
import json, sys
document = json.loads(sys.stdin.read())
for note in document["notes"]:
    assert sorted(note) == ["id", "text", "values"] and note["text"], note
    for key in note["values"]:
        value = document
        for part in key.split("."):
            value = value[part]
    print(" ".join([note["id"]] + note["values"]))
)";

std::string walked(const std::string& json) { return pythonOutput(kWalk, json); }

std::string structure(const char* nulls, int notes) {
    std::string text;
    for (const char* key : {"unit", "radius", "slant", "frequency_ghz", "wavelength", "ka", "s", "flare_half_angle_deg",
                            "axial_length", "gain_db", "directivity_db", "beamwidth_deg.table.3db_e",
                            "beamwidth_deg.table.3db_h", "beamwidth_deg.table.10db_e", "beamwidth_deg.table.10db_h",
                            "beamwidth_deg.integrated.3db_e", "beamwidth_deg.integrated.3db_h",
                            "beamwidth_deg.integrated.10db_e", "beamwidth_deg.integrated.10db_h", "phase_center.e",
                            "phase_center.h", "phase_center_wavelengths.e", "phase_center_wavelengths.h",
                            "cross_polar_peak_db", "cross_polar_peak_angle_deg"}) {
        const std::string name = key;
        const bool isNull = std::string(nulls).find(" " + name + " ") != std::string::npos;
        text += name + (name == "unit" ? " str" : isNull ? " null" : " number") + "\n";
    }
    return text + "notes " + std::to_string(notes) + "\n";
}

class JsonParserTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fileExists(kPython)) GTEST_SKIP() << kPythonMissing;
    }
};

TEST_F(JsonParserTest, EveryValueOfAHornInRange) {
    const Outcome outcome = runPattern({"--json", "2", "8", "10"});
    EXPECT_EQ(walked(outcome.console), structure("", 0));
}

TEST_F(JsonParserTest, NullWhereATableBeamwidthIsNaNOrALevelIsNeverReached) {
    const Outcome outcome = runPattern({"--json", "--unit", "cm", "1", "6", "9"});
    EXPECT_EQ(walked(outcome.console),
              structure(" beamwidth_deg.table.3db_h beamwidth_deg.table.10db_e beamwidth_deg.table.10db_h"
                        " beamwidth_deg.integrated.10db_h ",
                        4));
    EXPECT_EQ(pythonOutput(kNotes, outcome.console),
              "pattern_point_beyond_ka beamwidth_deg.table.3db_h\n"
              "pattern_point_beyond_ka beamwidth_deg.table.10db_e\n"
              "pattern_point_beyond_ka beamwidth_deg.table.10db_h\n"
              "level_not_reached beamwidth_deg.integrated.10db_h phase_center.h phase_center_wavelengths.h\n");
}

// Beyond the tables' S the table gain is a number, and a wild one
// (4.03 dB here, against an integrated 8.60): only the notes tell a script
// not to trust it.
TEST_F(JsonParserTest, NotesSayWhichValuesTheTablesExtrapolate) {
    const Outcome outcome = runPattern({"--json", "--unit", "cm", "7", "9", "12"});
    EXPECT_EQ(walked(outcome.console), structure("", 2));
    EXPECT_EQ(pythonOutput(kNotes, outcome.console),
              "s_beyond_gain_table gain_db\n"
              "s_beyond_beamwidth_tables beamwidth_deg.table.3db_e beamwidth_deg.table.3db_h "
              "beamwidth_deg.table.10db_e beamwidth_deg.table.10db_h\n");
}

TEST_F(JsonParserTest, TheParserRefusesNaN) {
    Invocation python;
    python.binary = kPython;
    python.arguments = {"-c", kWalk};
    python.input = "{\"gain_db\": NaN}";
    EXPECT_NE(invoke(python).exitCode, 0);
}

}  // namespace
