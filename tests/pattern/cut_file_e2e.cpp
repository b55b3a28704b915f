// --cut through the real binary. A small reader of the cut-file format, in
// the test's own code, reads the file back: the header values, V_NUM lines
// of four numbers each, the directivity on the axis, the symmetry of every
// cut and the principal planes' cross-polar field, and the fields against
// what the same program prints as CSV and JSON. Then the ways the file can
// fail to be written: exit status 1, one line naming it, no file left and
// nothing on standard output.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <sstream>

#include "pattern/csv_rows.hpp"
#include "pattern/run_pattern.hpp"

namespace {

struct Cut {
    std::string header;
    double vIni = 0, vInc = 0, c = 0;
    long vNum = 0;
    int icomp = 0, icut = 0, ncomp = 0;
    std::vector<std::array<double, 4>> fields;  // Re co, Im co, Re cross, Im cross
    std::vector<std::string> lines;             // the same, as written
};

// Every cut of a file, or a failure naming the first line that does not
// read: a header line, a line of exactly seven values, then V_NUM lines of
// exactly four numbers each, to the end of the file.
std::vector<Cut> readCuts(const std::string& text) {
    std::vector<Cut> cuts;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        Cut cut;
        cut.header = line;
        std::string values;
        if (!std::getline(in, values)) {
            ADD_FAILURE() << "no values after " << line;
            return cuts;
        }
        std::istringstream v(values);
        std::string rest;
        if (!(v >> cut.vIni >> cut.vInc >> cut.vNum >> cut.c >> cut.icomp >> cut.icut >> cut.ncomp) || (v >> rest)) {
            ADD_FAILURE() << "values line " << values;
            return cuts;
        }
        for (long i = 0; i < cut.vNum; ++i) {
            std::array<double, 4> field;
            if (!std::getline(in, line)) {
                ADD_FAILURE() << "cut " << cut.c << " ends after " << i << " of " << cut.vNum << " lines";
                return cuts;
            }
            std::istringstream f(line);
            if (!(f >> field[0] >> field[1] >> field[2] >> field[3]) || (f >> rest)) {
                ADD_FAILURE() << "field line " << line;
                return cuts;
            }
            cut.fields.push_back(field);
            cut.lines.push_back(line);
        }
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

std::complex<double> co(const std::array<double, 4>& f) { return {f[0], f[1]}; }
std::complex<double> crossPolar(const std::array<double, 4>& f) { return {f[2], f[3]}; }

// The number after "key": in the JSON text, from `from` on.
double jsonNumber(const std::string& json, const std::string& key, std::size_t from = 0) {
    const std::size_t at = json.find("\"" + key + "\": ", from);
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? NAN : std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

TEST(CutFileTest, TheDefaultCutsReadBack) {
    TempDir dir;
    const Outcome json = runPatternIn(dir, {"--cut", "horn.cut", "--json", "2", "8", "10"});
    ASSERT_EQ(json.exitCode, 0) << json.diagnostics;
    EXPECT_EQ(json.diagnostics, "");
    const double directivity = std::pow(10, jsonNumber(json.console, "directivity_db") / 10);

    const std::vector<Cut> cuts = readCuts(readFile(dir.file("horn.cut")));
    ASSERT_EQ(cuts.size(), 3u);
    const double phi[] = {0, 45, 90};
    for (int n = 0; n < 3; ++n) {
        const Cut& cut = cuts[n];
        EXPECT_TRUE(cut.header.starts_with("velmor-pattern cut phi=")) << cut.header;
        EXPECT_EQ(cut.vIni, -180);
        EXPECT_EQ(cut.vInc, 1);
        EXPECT_EQ(cut.vNum, 361);
        EXPECT_EQ(cut.c, phi[n]);
        EXPECT_EQ(cut.icomp, 3);  // Ludwig-3 co and cross
        EXPECT_EQ(cut.icut, 1);   // polar
        EXPECT_EQ(cut.ncomp, 2);
        ASSERT_EQ(cut.fields.size(), 361u);
        // On the axis, theta = V_INI + 180 V_INC: all co-polar, the directivity
        // to the printed digits (nine significant: 5e-9 of the field at
        // worst, 1e-8 of its square).
        const std::array<double, 4>& axis = cut.fields[180];
        EXPECT_NEAR(std::norm(co(axis)) + std::norm(crossPolar(axis)), directivity, 1e-8 * directivity) << phi[n];
        EXPECT_EQ(crossPolar(axis), 0.0) << phi[n];
        // -theta is theta, to the last printed digit; nothing straight back.
        for (int i = 0; i < 180; ++i) EXPECT_EQ(cut.lines[i], cut.lines[360 - i]) << phi[n] << " " << i;
        EXPECT_EQ(std::abs(co(cut.fields[0])) + std::abs(crossPolar(cut.fields[0])), 0) << phi[n];
        if (phi[n] != 45) {
            for (int i = 0; i <= 360; ++i) EXPECT_EQ(crossPolar(cut.fields[i]), 0.0) << phi[n] << " " << i;
        }
    }
    // The diagonal carries cross-polar power off the axis.
    EXPECT_GT(std::norm(crossPolar(cuts[1].fields[200])), 1e-3 * directivity);
}

// The cuts and the CSV table are two prints of one pattern: the H and E
// planes' co-polar fields and the 45-degree cross-polar field, over D.
TEST(CutFileTest, TheCutsAgreeWithThePatternTable) {
    TempDir dir;
    const Outcome csv = runPatternIn(dir, {"--cut", "horn.cut", "--csv", "--step", "2.5", "--to", "90", "2", "8", "10"});
    ASSERT_EQ(csv.exitCode, 0) << csv.diagnostics;
    const Outcome json = runPatternIn(dir, {"--json", "2", "8", "10"});
    const double directivityDb = jsonNumber(json.console, "directivity_db");
    const std::vector<Cut> cuts = readCuts(readFile(dir.file("horn.cut")));
    ASSERT_EQ(cuts.size(), 3u);
    const std::vector<CsvRow> rows = csvRows(csv.console);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_EQ(rows[k].values.size(), 6u) << rows[k].line;
        const std::vector<double>& value = rows[k].values;
        const std::string& line = rows[k].line;
        const std::size_t i = 72 + k;  // theta = -180 + 2.5 i
        const double e = 10 * std::log10(std::norm(co(cuts[2].fields[i]))) - directivityDb;
        const double h = 10 * std::log10(std::norm(co(cuts[0].fields[i]))) - directivityDb;
        EXPECT_NEAR(e, value[1], 1e-4) << line;
        EXPECT_NEAR(h, value[2], 1e-4) << line;
        if (k > 0) {
            const double x = 10 * std::log10(std::norm(crossPolar(cuts[1].fields[i]))) - directivityDb;
            EXPECT_NEAR(x, value[3], 1e-4) << line;
        }
        EXPECT_NEAR(std::arg(co(cuts[2].fields[i])) * 180 / std::numbers::pi, value[4], 1e-3) << line;
        EXPECT_NEAR(std::arg(co(cuts[0].fields[i])) * 180 / std::numbers::pi, value[5], 1e-3) << line;
    }
}

// With --model full-wave the cuts are the full-wave pattern's: its
// directivity on the axis, the levels of its pattern table in the
// principal planes, and phases referred to its own phase centres.
TEST(CutFileTest, TheFullWaveModelsCuts) {
    TempDir dir;
    const std::vector<std::string> horn = {"--model", "full-wave", "--unit", "cm", "4.5", "15", "10"};
    std::vector<std::string> withCut = {"--cut", "horn.cut", "--cut-origin", "phase-centre", "--step", "2.5", "--json"};
    std::vector<std::string> table = {"--csv", "--step", "2.5", "--to", "180"};
    withCut.insert(withCut.end(), horn.begin(), horn.end());
    table.insert(table.end(), horn.begin(), horn.end());
    const Outcome json = runPatternIn(dir, withCut);
    const Outcome csv = runPatternIn(dir, table);
    ASSERT_EQ(json.exitCode, 0) << json.diagnostics;
    ASSERT_EQ(csv.exitCode, 0) << csv.diagnostics;
    const std::size_t full = json.console.find("\"full_wave\"");
    ASSERT_NE(full, std::string::npos);
    const double directivityDb = jsonNumber(json.console, "directivity_db", full);
    const std::size_t centres = json.console.find("\"phase_center\"", full);
    const double d = (jsonNumber(json.console, "e", centres) + jsonNumber(json.console, "h", centres)) / 2;
    const std::vector<Cut> cuts = readCuts(readFile(dir.file("horn.cut")));
    ASSERT_EQ(cuts.size(), 3u);
    char reference[64];
    std::snprintf(reference, sizeof reference, " full-wave, Ludwig-3 co/cross, D=%.3f dBi, phase ref %.4f cm",
                  directivityDb, d);
    EXPECT_NE(cuts[0].header.find(reference), std::string::npos) << cuts[0].header << "\n" << reference;
    const std::array<double, 4>& axis = cuts[0].fields[72];  // theta = -180 + 72 * 2.5
    EXPECT_NEAR(10 * std::log10(std::norm(co(axis))), directivityDb, 1e-7);
    const std::vector<CsvRow> rows = csvRows(csv.console);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_GE(rows[k].values.size(), 3u) << rows[k].line;
        const std::vector<double>& value = rows[k].values;
        const std::string& line = rows[k].line;
        const std::size_t i = 72 + k;
        EXPECT_NEAR(10 * std::log10(std::norm(co(cuts[2].fields[i]))) - directivityDb, value[1], 1e-4) << line;
        EXPECT_NEAR(10 * std::log10(std::norm(co(cuts[0].fields[i]))) - directivityDb, value[2], 1e-4) << line;
    }
}

// Referred to the phase centre, the mean of the two planes' that the JSON
// gives, each field turns by -2 pi d (1 - cos theta) against the aperture's.
TEST(CutFileTest, ThePhaseCentreIsTheMeanOfThePlanes) {
    TempDir dir;
    const std::vector<std::string> horn = {"--unit", "cm", "7", "9", "12"};
    std::vector<std::string> atCentre = {"--cut", "centre.cut", "--cut-origin", "phase-centre", "--cut-phi",
                                         "30,150",  "--step",    "7.5",          "--json"};
    atCentre.insert(atCentre.end(), horn.begin(), horn.end());
    std::vector<std::string> atAperture = {"--cut", "aperture.cut", "--cut-phi", "30,150", "--step", "7.5"};
    atAperture.insert(atAperture.end(), horn.begin(), horn.end());
    const Outcome json = runPatternIn(dir, atCentre);
    ASSERT_EQ(json.exitCode, 0) << json.diagnostics;
    ASSERT_EQ(runPatternIn(dir, atAperture).exitCode, 0);
    const std::size_t centres = json.console.find("\"phase_center_wavelengths\"");
    const double d = (jsonNumber(json.console, "e", centres) + jsonNumber(json.console, "h", centres)) / 2;
    const std::vector<Cut> centre = readCuts(readFile(dir.file("centre.cut")));
    const std::vector<Cut> aperture = readCuts(readFile(dir.file("aperture.cut")));
    ASSERT_EQ(centre.size(), 2u);
    ASSERT_EQ(aperture.size(), 2u);
    EXPECT_NE(centre[0].header.find(" behind aperture (phase centre)"), std::string::npos) << centre[0].header;
    EXPECT_NE(aperture[0].header.find("phase ref aperture centre"), std::string::npos) << aperture[0].header;
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(centre[n].c, n == 0 ? 30 : 150);
        EXPECT_EQ(centre[n].vNum, 49);
        EXPECT_EQ(centre[n].vInc, 7.5);
        for (long i = 1; i < 48; ++i) {
            const double theta = (centre[n].vIni + i * centre[n].vInc) * std::numbers::pi / 180;
            const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * d * (1 - std::cos(theta)));
            const std::complex<double> expected[2] = {co(aperture[n].fields[i]) * turn,
                                                      crossPolar(aperture[n].fields[i]) * turn};
            const std::complex<double> got[2] = {co(centre[n].fields[i]), crossPolar(centre[n].fields[i])};
            for (int component = 0; component < 2; ++component)
                EXPECT_LT(std::abs(got[component] - expected[component]), 1e-7 * std::abs(expected[component]) + 1e-14)
                    << n << " " << i;
        }
    }
}

// The phase centres the cuts are referred to come from the summary of a
// report or a JSON object, and are fitted for a CSV, which has none: the
// file is the same whichever the output beside it.
TEST(CutFileTest, ThePhaseCentreCutsAreTheSameBesideEveryOutput) {
    TempDir dir;
    std::vector<std::string> files;
    const std::vector<std::string> formats[] = {{"--csv"}, {"--json"}, {}};  // a report without either
    for (const std::vector<std::string>& format : formats) {
        const std::string file = "centre" + std::to_string(files.size()) + ".cut";
        std::vector<std::string> arguments = format;
        arguments.insert(arguments.end(), {"--cut", file, "--cut-origin", "phase-centre", "--unit=cm", "7", "9", "12"});
        const Outcome outcome = runPatternIn(dir, arguments);
        ASSERT_EQ(outcome.exitCode, 0) << files.size() << ": " << outcome.diagnostics;
        files.push_back(readFile(dir.file(file)));
    }
    EXPECT_NE(files[0].find(" behind aperture (phase centre)"), std::string::npos) << files[0];
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[0]);
}

struct Unwritable {
    std::string why;
    std::string path;        // relative to the run's directory
    unsigned long fileSize;  // the limit, or 0
    bool unprivileged;
    std::string reason;
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.why; }

class UnwritableCutTest : public testing::TestWithParam<Unwritable> {};

// The file is written before standard output, so a run whose cut file
// fails prints nothing; the temporary is gone, and an old file of the name
// is as it was.
TEST_P(UnwritableCutTest, StatusOneOneLineAndNoFile) {
    TempDir dir;
    const bool old = GetParam().path == "old.cut";
    if (old) writeFile(dir.file("old.cut"), "old");
    Invocation request;
    request.binary = VELMOR_PATTERN_BINARY;
    request.arguments = {"--cut", GetParam().path, "2", "8", "10"};
    request.directory = dir.path();
    request.fileSizeLimit = GetParam().fileSize;
    request.unprivileged = GetParam().unprivileged;
    const Outcome outcome = invoke(request);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.diagnostics,
              "velmor-pattern: cannot write '" + GetParam().path + "': " + GetParam().reason + "\n");
    EXPECT_EQ(outcome.console, "");
    EXPECT_EQ(directoryEntries(dir.path()), old ? std::vector<std::string>{"old.cut"} : std::vector<std::string>{});
    if (old) {
        EXPECT_EQ(readFile(dir.file("old.cut")), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableCutTest,
    testing::Values(Unwritable{"no such directory", "missing/horn.cut", 0, false, "No such file or directory"},
                    Unwritable{"a file-size limit", "horn.cut", 16384, false, "File too large"},
                    Unwritable{"a file-size limit, over an old file", "old.cut", 16384, false, "File too large"},
                    Unwritable{"a directory of someone else's", "horn.cut", 0, true, "Permission denied"}),
    [](const testing::TestParamInfo<Unwritable>& info) { return "Case" + std::to_string(info.index); });

// A device is written in place, not replaced: /dev/full takes nothing.
TEST(CutFileTest, ADeviceIsWrittenInPlace) {
    TempDir dir;
    const Outcome outcome = runPatternIn(dir, {"--cut", "/dev/full", "2", "8", "10"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.diagnostics, "velmor-pattern: cannot write '/dev/full': No space left on device\n");
    EXPECT_EQ(outcome.console, "");
}

// Standard output comes after the file: when it fails, the file is whole.
TEST(CutFileTest, StandardOutputThatFailsLeavesTheFileWhole) {
    TempDir dir;
    const Outcome outcome = runPatternIn(dir, {"--cut", "horn.cut", "2", "8", "10"}, Invocation::Output::devFull);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.diagnostics, "velmor-pattern: cannot write standard output: No space left on device\n");
    const std::vector<Cut> cuts = readCuts(readFile(dir.file("horn.cut")));
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[2].fields.size(), 361u);
}

}  // namespace
