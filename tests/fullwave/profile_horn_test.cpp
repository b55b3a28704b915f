// Profiles made into horns: the example profiles (the validation horn, a
// stepped and a corrugated horn), either way round, and every outline that
// is no horn, each with its one line.

#include "fullwave/profile_horn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fullwave/conical_horn.hpp"
#include "fullwave/body_checks.hpp"

namespace {

using namespace fullwave;
using namespace fullwave::testing;

// The example profiles are read from the docs tree, found relative to the test data directory that
// the build defines.
const std::string kExamples = std::string(VELMOR_TEST_DATA) + "/../docs/examples/";

// Every line gets a newline, the last one included, so the texts built here always end in one.
std::string lines(std::initializer_list<const char*> each) {
    std::string text;
    for (const char* line : each) text += std::string(line) + "\n";
    return text;
}

// A small cone on its guide, in cm, written clockwise: the metal on the
// right, from the short's inner face on the axis.
const std::string kSmallHorn = lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2",
                                      "1.5 -4.5", "0 -4.5"});
// This is the path the reader must give for kSmallHorn: the same corners in the same order, since
// the text already starts at the short's centre and runs the way the reader wants.
const std::vector<Point> kSmallHornPathCm{{0, -4}, {1, -4}, {1, -2}, {3, 0}, {3.5, 0}, {1.5, -2.2},
                                          {1.5, -4.5}, {0, -4.5}};

// The profile's corner lines reversed, guide and port first.
std::string reversedCorners(const std::string& text) {
    // Lines are split into keyword lines and corner lines. A line counts as a keyword line when
    // its text before '#' holds a 'g' or a 'p', which no corner line here does.
    std::vector<std::string> keywords, corners;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        // When no newline is left, end is npos, so substr takes the rest of the text and at jumps
        // to its end. A text without a final newline still loses no line.
        at = end == std::string::npos ? text.size() : end + 1;
        const std::string bare = line.substr(0, line.find('#'));
        // Lines left blank once their comment is cut off are dropped, so comments and blank lines
        // do not survive the reversal.
        if (bare.find_first_not_of(" \t\r") == std::string::npos) continue;
        (bare.find_first_of("gp") != std::string::npos ? keywords : corners).push_back(line);
    }
    std::string out;
    for (const auto& k : keywords) out += k + "\n";
    // The corners are written last to first, which reverses the outline's direction while the
    // guide and port lines stay in their own order at the top.
    for (auto c = corners.rbegin(); c != corners.rend(); ++c) out += *c + "\n";
    return out;
}

// The body must hold one path, and its corners in metres must match the cm list divided by 100,
// corner by corner. With a tolerance of 0, each must be exactly equal.
void expectPathCm(const HornBody& body, const std::vector<Point>& cm, double tolerance) {
    ASSERT_EQ(body.surface.paths.size(), 1u);
    const auto& c = body.surface.paths[0].corners;
    ASSERT_EQ(c.size(), cm.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c[i].r, cm[i].r / 100, tolerance) << "corner " << i;
        EXPECT_NEAR(c[i].z, cm[i].z / 100, tolerance) << "corner " << i;
    }
}

// The feed is read from the text in cm. Guide 1 gives a radius of 0.01 m, the short's face at z =
// -4 gives -0.04 m, and the port at -2 gives -0.02 m.
TEST(ProfileHorn, TakesTheOutlineFromTheShortRoundToTheAxis) {
    const HornBody body = bodyOf(readProfileHorn(kSmallHorn, kCm, "small"));
    expectPathCm(body, kSmallHornPathCm, 0);
    EXPECT_EQ(body.feed.radius, 0.01);
    EXPECT_EQ(body.feed.shortZ, -0.04);
    EXPECT_EQ(body.feed.portZ, -0.02);
    expectAirOnLeft(body.surface.paths[0], body.surface.paths[0].corners, 1e-6);
}

// Corners in a straight line stay corners, on the short's face and the
// guide's wall as anywhere; lengths scale by the unit.
TEST(ProfileHorn, KeepsCornersInLineAndScalesByTheUnit) {
    // (0.5, -4) lies on the short's face and (1, -3) lies on the guide's wall. Both sit between
    // collinear neighbours, yet all ten corner lines must survive as corners.
    const std::string text = lines({"guide 1", "port -3", "0 -4", "0.5 -4", "1 -4", "1 -3", "1 -2", "3 0", "3.5 0",
                                    "1.5 -2.2", "1.5 -4.5", "0 -4.5"});
    const HornBody body = bodyOf(readProfileHorn(text, kIn, "inches"));
    ASSERT_EQ(body.surface.paths.size(), 1u);
    const auto& c = body.surface.paths[0].corners;
    ASSERT_EQ(c.size(), 10u);
    // An inch is 0.0254 m, so 0.5 in is expected as 0.5 × 0.0254 exactly, with no tolerance.
    EXPECT_EQ(c[1].r, 0.5 * 0.0254);
    EXPECT_EQ(c[3].z, -3 * 0.0254);
    EXPECT_EQ(body.feed.radius, 0.0254);
    EXPECT_EQ(body.feed.shortZ, -4 * 0.0254);
    EXPECT_EQ(body.feed.portZ, -3 * 0.0254);
}

// Either way round, and from whichever corner it starts, an outline gives
// the same path: air on the left, from the short's centre.
TEST(ProfileHorn, ReadsEitherOrientationFromAnyStart) {
    // This text starts mid-outline at (3.5, 0). The reader must rotate it to begin at the short's
    // centre (0, -4).
    const std::string rotated = lines({"guide 1", "port -2", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5", "0 -4",
                                       "1 -4", "1 -2", "3 0"});
    // The texts are three variants of one outline: the reversal of kSmallHorn, the rotation, and
    // the rotation reversed. Each must give kSmallHornPathCm exactly.
    for (const std::string& text : {reversedCorners(kSmallHorn), rotated, reversedCorners(rotated)}) {
        SCOPED_TRACE(text);
        expectPathCm(bodyOf(readProfileHorn(text, kCm, "small")), kSmallHornPathCm, 0);
    }
}

// The profile read from the docs must match, corner for corner, the path that conicalHorn builds
// from these dimensions in cm.
TEST(ProfileHorn, TheValidationExampleIsTheValidationCone) {
    const HornBody fromProfile =
        bodyOf(readProfileHorn(readFile(kExamples + "validation-horn.profile"), kCm, "validation-horn.profile"));
    const HornBody cone = bodyOf(conicalHorn({4.5, 15, 1.25, 3, 0.3}, kCm));
    // The example's corners are written to 1e-5 cm.
    expectPathCm(fromProfile, [&] {
        std::vector<Point> cm;
        for (const Point& p : cone.surface.paths.at(0).corners) cm.push_back({p.r * 100, p.z * 100});
        return cm;
    }(), 1e-7);
    EXPECT_EQ(fromProfile.feed.radius, cone.feed.radius);
    EXPECT_NEAR(fromProfile.feed.shortZ, cone.feed.shortZ, 1e-7);
    EXPECT_NEAR(fromProfile.feed.portZ, cone.feed.portZ, 1e-7);
}

// This file is written counterclockwise, and the reader must reverse it to the listed path. It
// starts on the axis at the short, z = -12 cm, and ends on the axis at z = -12.25 cm.
TEST(ProfileHorn, TheSteppedExampleWrittenCounterclockwise) {
    const HornBody body =
        bodyOf(readProfileHorn(readFile(kExamples + "stepped-horn.profile"), kCm, "stepped-horn.profile"));
    // A tolerance of 1e-17 m leaves room only for the rounding in the cm-to-metre scaling.
    expectPathCm(body,
                 {{0, -12}, {1.25, -12}, {1.25, -9}, {1.95, -9}, {1.95, -6}, {4, 0}, {4.25, 0}, {2.2, -6},
                  {2.2, -12.25}, {0, -12.25}},
                 1e-17);
    // Guide 1.25 cm, short at -12 cm and port at -9 cm appear here in metres.
    EXPECT_NEAR(body.feed.radius, 0.0125, 1e-17);
    EXPECT_NEAR(body.feed.shortZ, -0.12, 1e-17);
    EXPECT_NEAR(body.feed.portZ, -0.09, 1e-17);
    expectAirOnLeft(body.surface.paths[0], body.surface.paths[0].corners, 1e-6);
}

TEST(ProfileHorn, TheCorrugatedExample) {
    const std::string text = readFile(kExamples + "corrugated-horn.profile");
    const HornBody body = bodyOf(readProfileHorn(text, kCm, "corrugated-horn.profile"));
    ASSERT_EQ(body.surface.paths.size(), 1u);
    const auto& c = body.surface.paths[0].corners;
    // Short, guide, 30 slots of four corners, rim, outer cone and plate.
    ASSERT_EQ(c.size(), 3 + 30 * 4 + 4u);
    // The path both starts and ends on the axis, r = 0.
    EXPECT_EQ(c.front().r, 0);
    EXPECT_EQ(c.back().r, 0);
    EXPECT_NEAR(body.feed.radius, 0.0125, 1e-17);
    EXPECT_NEAR(body.feed.shortZ, -0.20, 1e-17);
    EXPECT_NEAR(body.feed.portZ, -0.15, 1e-17);
    // Every slot is 0.75 cm deep from the tooth below it and 0.4 cm wide.
    for (int slot = 0; slot < 30; ++slot) {
        // k is each slot's first corner. Corner k must lie 0.75 cm further out in r than corner k
        // - 1, and corner k + 1 must lie 0.4 cm further along z than corner k. Slot 0 compares
        // corners 3 and 2, then 4 and 3.
        const std::size_t k = 3 + 4 * slot;
        EXPECT_NEAR(c[k].r - c[k - 1].r, 0.0075, 1e-15) << "slot " << slot;
        EXPECT_NEAR(c[k + 1].z - c[k].z, 0.004, 1e-15) << "slot " << slot;
    }
    expectAirOnLeft(body.surface.paths[0], body.surface.paths[0].corners, 1e-7);
    // Read the other way round, the same body.
    const HornBody reversed = bodyOf(readProfileHorn(reversedCorners(text), kCm, "reversed"));
    ASSERT_EQ(reversed.surface.paths.size(), 1u);
    const auto& back = reversed.surface.paths[0].corners;
    ASSERT_EQ(back.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(back[i].r, c[i].r) << i;
        EXPECT_EQ(back[i].z, c[i].z) << i;
    }
}

// Each case is a trace name, a profile text, and the one line its refusal must read.
struct BadOutline {
    const char* name;
    std::string text;
    const char* message;
};

TEST(ProfileHorn, RefusesEveryOutlineThatIsNoHornWithOneLine) {
    const BadOutline cases[] = {
        {"two corners", lines({"guide 1", "port -2", "0 -4", "1 -4"}), "t: 2 corners: a polygon needs at least three"},
        {"r below zero",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "-1.5 -4.5", "0 -4.5"}),
         "t:9: r = -1.5 is below zero: the outline lies in the half-plane r >= 0"},
        {"an edge of no length",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:5: corner (1, -4) cm repeats the one before it: an edge of no length"},
        {"a corner given twice",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1 -2", "1.5 -4.5", "0 -4.5"}),
         "t:8: corner (1, -2) cm repeats line 5's"},
        {"an edge too short to resolve",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "3.5 -1e-10", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:7: the edge from line 7 to line 8 is 1e-10 cm long, too short to resolve: under 1e-09 of the outline's "
         "size, 4.5 cm"},
        {"edges that cross",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "0.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:4: the outline crosses or touches itself near (1, -3.35) cm: the edge from line 4 to line 5 meets the "
         "edge from line 8 to line 9"},
        {"a corner on another edge: metal of no thickness",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "2 -1", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:5: the outline crosses or touches itself near (2, -1) cm: the edge from line 5 to line 6 meets the "
         "edge from line 7 to line 8"},
        {"an edge back along the one before",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "3.2 0", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:7: the outline turns back along itself at corner (3.5, 0) cm"},
        {"the front behind the aperture plane",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 -0.5", "3.5 -0.5", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:6: the outline's foremost corner (3, -0.5) cm is not in the aperture plane: the horn's front must lie "
         "in z = 0"},
        {"the front beyond the aperture plane",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0.5", "3.5 0.5", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:6: the outline's foremost corner (3, 0.5) cm is not in the aperture plane: the horn's front must lie "
         "in z = 0"},
        {"no short: the outline never reaches the axis",
         lines({"guide 1", "port -2", "0.2 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                "0.2 -4.5"}),
         "t: the outline never reaches the axis (r = 0): the feed guide needs a short across its back"},
        {"the axis touched at one corner",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                "0.2 -4.5"}),
         "t:3: the outline touches the axis at the single point (0, -4) cm: the feed guide's short must reach it "
         "along an edge"},
        {"a short that is not flat",
         lines({"guide 1", "port -2", "0 -4", "1 -3.9", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5",
                "0 -4.5"}),
         "t:3: no feed guide: from the axis at (0, -4) cm the outline runs to (1, -3.9) cm (line 4), not straight "
         "out along z = -4 as the short's face"},
        {"a horn that opens towards -z",
         lines({"guide 1", "port -2", "0 -0.5", "1 -0.5", "1 -2.5", "3 -4.5", "3.5 -4.5", "1.5 -2.3", "1.5 0",
                "0 0"}),
         "t:9: no feed guide: the short's face ends at (1.5, 0) cm and the outline turns to (1.5, -2.3) cm (line "
         "8), not up along the guide's wall; the horn must open towards +z"},
        {"a guide of another radius",
         lines({"guide 1.1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:4: no feed guide of radius 1.1 cm: the short's face meets a wall at r = 1 cm"},
        {"the port behind the short",
         lines({"guide 1", "port -5", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:2: port z = -5 is not on the feed guide's wall, which runs from the short at z = -4 to z = -2 cm"},
        {"the port on the short",
         lines({"guide 1", "port -4", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:2: port z = -4 is not on the feed guide's wall, which runs from the short at z = -4 to z = -2 cm"},
        {"the port beyond the guide",
         lines({"guide 1", "port -1", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:2: port z = -1 is not on the feed guide's wall, which runs from the short at z = -4 to z = -2 cm"},
        {"metal across the guide in front of the short",
         lines({"guide 1", "port -3.5", "0 -4", "1 -4", "1 -3", "0 -3", "0 -2.8", "1 -2.8", "1 -2", "3 0", "3.5 0",
                "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:6: the outline reaches the axis from (0, -3) cm to (0, -2.8) cm, across the feed guide, in front of its "
         "short: only the short at the back of the feed guide may reach the axis"},
        {"metal across the horn",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "2 -1", "0 -1", "0 -0.8", "2.2 -0.8", "3 0", "3.5 0",
                "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:7: the outline reaches the axis from (0, -1) cm to (0, -0.8) cm, across the horn, in front of the feed "
         "guide: only the short at the back of the feed guide may reach the axis"},
        {"metal closing the mouth",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "2.8 -0.2", "0 -0.2", "0 0", "3.5 0", "1.5 -2.2",
                "1.5 -4.5", "0 -4.5"}),
         "t:7: the outline reaches the axis from (0, -0.2) cm to (0, 0) cm, closing the horn's mouth: only the "
         "short at the back of the feed guide may reach the axis"},
        {"metal on the axis behind the short",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "3 0", "3.5 0", "1.5 -2.2", "1.5 -6", "0 -6",
                "0 -5.5", "1 -5.5", "1 -4.3", "0 -4.3"}),
         "t:10: the outline reaches the axis from (0, -6) cm to (0, -5.5) cm, behind the short: only the short at "
         "the back of the feed guide may reach the axis"},
        {"the axis touched at one corner besides the short",
         lines({"guide 1", "port -2", "0 -4", "1 -4", "1 -2", "2 -1", "0 -0.9", "2.2 -0.8", "3 0", "3.5 0",
                "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:7: the outline touches the axis at (0, -0.9) cm, across the horn, in front of the feed guide: only the "
         "short at the back of the feed guide may reach the axis"},
        {"metal inside the guide, below the port",
         lines({"guide 1", "port -2.2", "0 -4", "1 -4", "1 -2", "0.5 -2", "0.5 -2.5", "0.3 -2.5", "0.3 -1.8",
                "1.2 -1.8", "3 0", "3.5 0", "1.5 -2.2", "1.5 -4.5", "0 -4.5"}),
         "t:6: metal inside the feed guide, between its short and the port: the edge from line 6 to line 7 passes "
         "(0.5, -2.35) cm"},
        {"a guide wider than the aperture",
         lines({"guide 1", "port -1", "0 -4", "1 -4", "1 -0.2", "0.8 -0.2", "0.8 0", "1.5 0", "1.5 -4.3",
                "0 -4.3"}),
         "t:1: guide radius 1 cm is above the aperture radius 0.8 cm (line 7): the feed guide is wider than the "
         "aperture"},
    };
    // Each outline must be refused, and its whole message must equal the expected line exactly.
    for (const BadOutline& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf(readProfileHorn(c.text, kCm, "t")), c.message);
    }
}

// A fault the text parser finds is passed on unchanged, prefixed with the name given to
// readProfileHorn.
TEST(ProfileHorn, PassesOnTheParsersMessage) {
    EXPECT_EQ(messageOf(readProfileHorn("guide 1\n", kCm, "h.profile")),
              "h.profile: no port line: give the plane to which S11 is referred as 'port Z'");
}

}  // namespace
