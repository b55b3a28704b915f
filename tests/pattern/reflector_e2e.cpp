// The reflector-feed figures through the real binary: the JSON read by a
// real parser (Python's), the CSV of a scan, and the outputs without them
// left as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pattern/run_pattern.hpp"
#include "pattern/run_python.hpp"

namespace {

// Reads the object on standard input and prints what it finds of the
// reflector, or fails: the reflector's keys last but for the notes, its
// keys in order, every value a number, the
// efficiencies fractions whose product is the aperture efficiency, and for
// a scan the best row and an optimum no lower than any row.
const std::string kCheck = R"(
import json, math, sys
KEYS = ["edge_angle_deg", "f_over_d", "spillover", "polarisation", "illumination", "phase",
        "phase_at_aperture", "aperture_efficiency", "focus_behind_aperture", "edge_taper_e_db",
        "edge_taper_h_db"]
def refuse(name):
    raise ValueError("not JSON: " + name)
def check(row):
    assert list(row) == KEYS, list(row)
    assert all(isinstance(row[key], (int, float)) for key in KEYS), row
    for key in KEYS[2:8]:
        assert 0 < row[key] <= 1, (key, row[key])
    product = row["spillover"] * row["polarisation"] * row["illumination"] * row["phase"]
    assert abs(product - row["aperture_efficiency"]) < 1e-15, row
    assert row["phase"] >= row["phase_at_aperture"], row
    assert abs(row["f_over_d"] - 1 / (4 * math.tan(math.radians(row["edge_angle_deg"]) / 2))) < 1e-12, row
top = json.loads(sys.stdin.read(), object_pairs_hook=dict, parse_constant=refuse)
keys = list(top)
reflector = top["reflector"]
if isinstance(reflector, dict):
    assert keys[-2:] == ["reflector", "notes"], keys
    check(reflector)
    print("one", reflector["edge_angle_deg"], reflector["f_over_d"])
else:
    assert keys[-4:] == ["reflector", "reflector_best_row", "reflector_optimum", "notes"], keys
    for row in reflector:
        check(row)
    check(top["reflector_optimum"])
    best = top["reflector_best_row"]
    apertures = [row["aperture_efficiency"] for row in reflector]
    assert apertures[best] == max(apertures), (best, apertures)
    assert top["reflector_optimum"]["aperture_efficiency"] >= max(apertures)
    print("scan", len(reflector), "best", best)
)";

std::string checked(const std::vector<std::string>& arguments) {
    const Outcome outcome = runPattern(arguments);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.diagnostics, "");
    return pythonOutput(kCheck, outcome.console);
}

class ReflectorJsonTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fileExists(kPython)) GTEST_SKIP() << kPythonMissing;
    }
};

TEST_F(ReflectorJsonTest, OneReflectorByItsEdgeAngleOrItsFOverD) {
    EXPECT_EQ(checked({"--json", "--unit", "cm", "--edge-angle", "20", "4.5", "15", "10"}), "one 20 1.4178204549044273\n");
    EXPECT_EQ(checked({"--json", "--f-over-d", "0.25", "2", "8", "10"}), "one 90 0.25\n");
}

TEST_F(ReflectorJsonTest, AScanByEitherForm) {
    EXPECT_EQ(checked({"--json", "--unit", "cm", "--edge-angle", "10:40:5", "4.5", "15", "10"}), "scan 7 best 2\n");
    EXPECT_EQ(checked({"--json", "--f-over-d", "1.2:2.4:0.2", "2", "8", "10"}), "scan 7 best 2\n");
}

TEST(ReflectorCsvTest, AScanPrintsItsTableInPlaceOfThePattern) {
    const Outcome outcome = runPattern({"--csv", "--unit", "cm", "--edge-angle", "10:40:5", "4.5", "15", "10"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.diagnostics, "");
    const std::string& csv = outcome.console;
    EXPECT_TRUE(csv.starts_with("edge_angle_deg,f_over_d,spillover,polarisation,illumination,phase,"
                                "phase_at_aperture,aperture_efficiency,focus_behind_aperture,edge_taper_e_db,"
                                "edge_taper_h_db,best\n"
                                "10,2.857513,"))
        << csv;
    std::size_t lines = 0, best = 0;
    for (std::size_t start = 0, end; start < csv.size(); start = end + 1, ++lines) {
        end = csv.find('\n', start);
        if (csv.compare(end - 2, 2, ",1") == 0) best = lines;
    }
    EXPECT_EQ(lines, 8u);  // the header and seven rows
    EXPECT_EQ(best, 3u);   // 20 degrees, the third row
}

// One reflector adds its section to the report and its object to the JSON,
// and nothing else; its CSV is the pattern table, as without it.
TEST(ReflectorCsvTest, OneReflectorLeavesThePatternTableAsItWas) {
    const std::vector<std::string> horn = {"--step", "10", "2", "8", "10"};
    auto run = [&](std::vector<std::string> options) {
        options.insert(options.end(), horn.begin(), horn.end());
        return runPattern(options).console;
    };
    EXPECT_EQ(run({"--csv", "--edge-angle", "30"}), run({"--csv"}));
    const std::string plain = run({}), withReflector = run({"--f-over-d", "0.5"});
    const std::size_t start = withReflector.find("Reflector feed, f/D = 0.5000"), end = withReflector.find("Notes\n");
    ASSERT_NE(start, std::string::npos) << withReflector;
    EXPECT_EQ(withReflector.substr(0, start) + withReflector.substr(end), plain);
}

// With --model full-wave the efficiencies are the full-wave pattern's: its
// spillover is the share of the power the pattern table (the same run's
// model) puts inside the rim, integrated here by the trapezoid rule on a
// 0.05-degree grid, and the aperture model's differs from it.
const std::string kSpillover = R"(
import csv, json, math, sys
rows = list(csv.DictReader(open(sys.argv[1])))
theta0 = float(sys.argv[2])
def power(row):
    return 10 ** (float(row["e_plane_db"]) / 10) + 10 ** (float(row["h_plane_db"]) / 10)
def integral(last):
    total = 0
    for a, b in zip(rows, rows[1:]):
        ta, tb = math.radians(float(a["theta_deg"])), math.radians(float(b["theta_deg"]))
        if float(b["theta_deg"]) > last:
            break
        total += (power(a) * math.sin(ta) + power(b) * math.sin(tb)) / 2 * (tb - ta)
    return total
print("%.4f" % (integral(theta0) / integral(180)))
)";

TEST(ReflectorFullWaveTest, TheEfficienciesAreTheFullWavePatterns) {
    if (!fileExists(kPython)) GTEST_SKIP() << kPython << " is missing";
    const TempDir dir;
    const std::vector<std::string> horn = {"--model", "full-wave", "--unit", "cm", "4.5", "15", "10"};
    std::vector<std::string> table = {"--csv", "--step", "0.05", "--to", "180"}, json = {"--json", "--edge-angle", "20"};
    table.insert(table.end(), horn.begin(), horn.end());
    json.insert(json.end(), horn.begin(), horn.end());
    const Outcome pattern = runPattern(table), reflector = runPattern(json);
    ASSERT_EQ(pattern.exitCode, 0) << pattern.diagnostics;
    ASSERT_EQ(reflector.exitCode, 0) << reflector.diagnostics;
    writeFile(dir.file("pattern.csv"), pattern.console);
    const std::string integrated = pythonOutput(kSpillover, "", {dir.file("pattern.csv"), "20"});
    const std::size_t at = reflector.console.find("\"spillover\": ");
    ASSERT_NE(at, std::string::npos);
    const double spillover = std::strtod(reflector.console.c_str() + at + 13, nullptr);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f\n", spillover);
    EXPECT_EQ(integrated, text);
    const Outcome aperture = runPattern({"--json", "--edge-angle", "20", "--unit", "cm", "4.5", "15", "10"});
    const std::size_t other = aperture.console.find("\"spillover\": ");
    EXPECT_GT(std::abs(std::strtod(aperture.console.c_str() + other + 13, nullptr) - spillover), 1e-3);
    // The report's focus section sets the best focus beside the full-wave
    // phase centres.
    std::vector<std::string> report = {"--edge-angle", "20"};
    report.insert(report.end(), horn.begin(), horn.end());
    const std::string text2 = runPattern(report).console;
    const std::size_t focus = text2.find("Focus, behind the aperture");
    ASSERT_NE(focus, std::string::npos);
    const std::size_t centre = reflector.console.find("\"phase_center\"", reflector.console.find("\"full_wave\""));
    const double e = std::strtod(reflector.console.c_str() + reflector.console.find("\"e\": ", centre) + 5, nullptr);
    std::snprintf(text, sizeof text, "%.4f", e);
    const std::size_t row = text2.find("E-plane phase centre", focus);
    EXPECT_NE(text2.substr(row, text2.find('\n', row) - row).find(text), std::string::npos) << text;
}

}  // namespace
