// Every way the full-wave model refuses a horn, through the real binary:
// exit status 2, exactly one line on standard error, nothing on standard
// output, and no file written (the checks come before any solve). The
// geometry module's own tests check each refusal's wording in full
// (tests/fullwave); here each kind is reached from the command line once.

#include <gtest/gtest.h>

#include <map>

#include "pattern/bad_arguments.hpp"
#include "pattern/run_pattern.hpp"

namespace {

struct BadGeometry {
    std::vector<std::string> arguments;
    std::string diagnostic;  // without its line end
};

void PrintTo(const BadGeometry& bad, std::ostream* out) { PrintTo(BadArguments{bad.arguments, ""}, out); }

// A profile in centimetres, one item a line: the small horn of the profile
// tests (a guide of radius 1 and length 2 on a cone to radius 3), and the
// same outline with one thing wrong.
std::string profile(std::initializer_list<const char*> items) {
    std::string text;
    for (const char* item : items) text += std::string(item) + "\n";
    return text;
}

const std::map<std::string, std::string> kProfiles = {
    {"text.profile", profile({"guide 1", "port -2", "0 -4", "1 -4", "1 -2 7", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                              "0 -4.5"})},
    {"two.profile", profile({"guide 1", "port -2", "0 -4", "1 -4"})},
    {"cross.profile", profile({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "0.5 -2.2", "1.5 -4.5",
                               "0 -4.5"})},
    {"front.profile", profile({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 -0.5", "3.5 -0.5", "1.5 -2.2",
                               "1.5 -4.5", "0 -4.5"})},
    {"mouth.profile", profile({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "2.8 -0.2", "0 -0.2", "0 0", "3.5 0",
                               "1.5 -2.2", "1.5 -4.5", "0 -4.5"})},
    {"port.profile", profile({"guide 1", "port -5", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                              "0 -4.5"})},
    {"inside.profile", profile({"guide 1", "port -2.2", "0 -4", "1 -4", "1 -2", "0.5 -2", "0.5 -2.5", "0.3 -2.5",
                                "0.3 -1.8", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"})},
    {"wide.profile", profile({"guide 1", "port -1", "0 -4", "1 -4", "1 -0.2", "0.8 -0.2", "0.8 0", "1.5 0", "1.5 -4.3",
                              "0 -4.3"})},
    // The port a hundredth above the short: no node of the cut between them.
    {"short.profile", profile({"guide 1", "port -3.99", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                               "0 -4.5"})},
    {"good.profile", profile({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                              "0 -4.5"})},
};

std::vector<std::string> fullWave(std::initializer_list<std::string> rest) {
    std::vector<std::string> arguments = {"--model", "full-wave", "--unit", "cm", "--touchstone", "s.s1p"};
    arguments.insert(arguments.end(), rest);
    return arguments;
}

const std::string kPrefix = "velmor-pattern: ";

const BadGeometry kBadGeometry[] = {
    // The cone (fullwave::conicalHorn).
    {fullWave({"--guide-radius", "5", "4.5", "15", "10"}),
     kPrefix + "guide radius 5 cm is above aperture radius 4.5 cm: the feed guide is wider than the aperture"},
    {fullWave({"4.5", "4.5", "10"}), kPrefix + "aperture radius 4.5 cm is not below slant length 4.5 cm: no cone has a >= L"},
    {fullWave({"8", "2", "10"}), kPrefix + "aperture radius 8 cm is not below slant length 2 cm: no cone has a >= L"},
    {fullWave({"--wall", "1e-12", "4.5", "15", "10"}),
     kPrefix + "wall thickness 1e-12 cm is under 1e-09 of the horn's size, 13.3318 cm, too thin to resolve: 0 makes "
               "a thin shell"},
    {fullWave({"--guide-length", "1e-12", "4.5", "15", "10"}),
     kPrefix + "the guide's inner wall would be 1e-12 cm long, under 1e-09 of the horn's size, 10.6337 cm, too short "
               "to resolve"},
    // The feed guide's modes (fullwave::checkGuideModes), at one frequency
    // and at the first of a band's that breaks them; the default guide is
    // made at the band's centre.
    {fullWave({"--guide-radius", "0.5", "4.5", "15", "10"}),
     kPrefix + "the feed guide of radius 0.5 cm carries no TE11 at 10 GHz: k a_w = 1.04792, at or below TE11's "
               "cut-off 1.84118; it carries TE11 alone from 17.5698 to 36.5648 GHz"},
    {fullWave({"--guide-radius", "1.9", "4.5", "15", "10"}),
     kPrefix + "the feed guide of radius 1.9 cm carries TM11 beside TE11 at 10 GHz: k a_w = 3.98211, at or above "
               "TM11's cut-off 3.83171; it carries TE11 alone from 4.62364 to 9.62231 GHz"},
    {fullWave({"--band", "6:14:1", "4.5", "15"}),
     kPrefix + "the feed guide of radius 1.25013 cm carries no TE11 at 6 GHz: k a_w = 1.57205, at or below TE11's "
               "cut-off 1.84118; it carries TE11 alone from 7.02718 to 14.6243 GHz"},
    {fullWave({"--guide-radius", "1.25", "--band", "9:15:1", "4.5", "15"}),
     kPrefix + "the feed guide of radius 1.25 cm carries TM11 beside TE11 at 15 GHz: k a_w = 3.92971, at or above "
               "TM11's cut-off 3.83171; it carries TE11 alone from 7.02794 to 14.6259 GHz"},
    {fullWave({"--profile", "good.profile", "--band", "8:12:1"}),
     kPrefix + "the feed guide of radius 1 cm carries no TE11 at 8 GHz: k a_w = 1.67668, at or below TE11's cut-off "
               "1.84118; it carries TE11 alone from 8.78492 to 18.2824 GHz"},
    // The solver's size (fullwave::checkProblemSize), before anything is cut.
    {fullWave({"300", "600", "10"}),
     kPrefix + "the problem is too large: 4833 segments, about 9666 unknowns and a 1.4949 GB matrix, beyond the "
               "1.07374 GB (8192 unknowns) the solver takes"},
    // A profile: the file, its text and each check of its polygon
    // (fullwave::readProfileHorn).
    {fullWave({"--profile", "missing.profile", "10"}),
     kPrefix + "cannot read profile 'missing.profile': No such file or directory"},
    {fullWave({"--profile", ".", "10"}), kPrefix + "cannot read profile '.': Is a directory"},
    {fullWave({"--profile", "/dev/zero", "10"}), kPrefix + "cannot read profile '/dev/zero': it is larger than 16 MiB"},
    {fullWave({"--profile", "text.profile", "10"}),
     kPrefix + "text.profile:5: a corner is two numbers, r and z, but this line has 3 fields"},
    {fullWave({"--profile", "two.profile", "10"}), kPrefix + "two.profile: 2 corners: a polygon needs at least three"},
    {fullWave({"--profile", "cross.profile", "10"}),
     kPrefix + "cross.profile:4: the outline crosses or touches itself near (1, -3.35) cm: the edge from line 4 to "
               "line 5 meets the edge from line 8 to line 9"},
    {fullWave({"--profile", "front.profile", "10"}),
     kPrefix + "front.profile:6: the outline's foremost corner (3, -0.5) cm is not in the aperture plane: the horn's "
               "front must lie in z = 0"},
    {fullWave({"--profile", "mouth.profile", "10"}),
     kPrefix + "mouth.profile:7: the outline reaches the axis from (0, -0.2) cm to (0, 0) cm, closing the horn's "
               "mouth: only the short at the back of the feed guide may reach the axis"},
    {fullWave({"--profile", "port.profile", "10"}),
     kPrefix + "port.profile:2: port z = -5 is not on the feed guide's wall, which runs from the short at z = -4 to "
               "z = -2 cm"},
    {fullWave({"--profile", "inside.profile", "10"}),
     kPrefix + "inside.profile:6: metal inside the feed guide, between its short and the port: the edge from line 6 "
               "to line 7 passes (0.5, -2.35) cm"},
    {fullWave({"--profile", "wide.profile", "10"}),
     kPrefix + "wide.profile:1: guide radius 1 cm is above the aperture radius 0.8 cm (line 7): the feed guide is "
               "wider than the aperture"},
    // What only the solver finds: no room in the guide for the feed's sheet
    // or for reading its waves.
    {fullWave({"--profile", "short.profile", "10"}),
     kPrefix + "cannot solve this horn: no node of the cut on the feed guide's wall"},
    {fullWave({"--guide-length", "0.5", "4.5", "15", "10"}),
     kPrefix + "cannot solve this horn: the feed guide is too short to read its waves"},
};

class BadGeometryTest : public testing::TestWithParam<BadGeometry> {};

TEST_P(BadGeometryTest, StatusTwoOneLineNoOutputAndNoFile) {
    const TempDir work;
    for (const auto& [name, text] : kProfiles) writeFile(work.file(name), text);
    const Outcome outcome = runPatternIn(work, GetParam().arguments);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.diagnostics, GetParam().diagnostic + "\n");
    EXPECT_EQ(outcome.console, "");
    EXPECT_FALSE(fileExists(work.file("s.s1p")));
}

INSTANTIATE_TEST_SUITE_P(Table, BadGeometryTest, testing::ValuesIn(kBadGeometry));

}  // namespace
