// Reading a profile: what each line may be, and the one line, with its
// line number, for everything else.

#include "fullwave/profile_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fullwave;

// Each expected corner holds its r and z as written and the line number it was read from, counted
// from 1.
struct Corner {
    double r, z;
    std::size_t line;
};

// guide and port hold the expected values of the guide and port lines, in the profile's own units.
struct GoodText {
    const char* name;
    std::string text;
    std::vector<Corner> corners;
    double guide, port;
};

TEST(ProfileText, ReadsCornersGuideAndPortInEveryAllowedSpelling) {
    const GoodText cases[] = {
        {"plain", "guide 1\nport -1\n0 -2\n1 -2\n1 0\n2 0\n",
         {{0, -2, 3}, {1, -2, 4}, {1, 0, 5}, {2, 0, 6}}, 1, -1},
        {"comments, blank lines, tabs, CRLF, no final line end",
         "# a horn\r\n\r\n\tguide\t1.5   # radius\r\n   \r\nport -0.5\r\n0 -2 # first\r\n1.5\t-2\r\n3 0",
         {{0, -2, 6}, {1.5, -2, 7}, {3, 0, 8}}, 1.5, -0.5},
        {"a comma between r and z, with or without spaces", "guide 1\nport 0\n0,-2\n1 ,-2\n1, 0\n",
         {{0, -2, 3}, {1, -2, 4}, {1, 0, 5}}, 1, 0},
        {"exponents and a leading plus", "guide 1e-1\nport -5E-2\n+0 -2e0\n1.0e+0 -.5\n",
         {{0, -2, 3}, {1, -0.5, 4}}, 0.1, -0.05},
        {"guide and port after the corners", "0 -2\n1 -2\n1 0\nport -1\nguide 1\n",
         {{0, -2, 1}, {1, -2, 2}, {1, 0, 3}}, 1, -1},
        {"a last corner equal to the first is the join, dropped", "guide 1\nport -1\n0 -2\n1 -2\n1 0\n0 -2\n",
         {{0, -2, 3}, {1, -2, 4}, {1, 0, 5}}, 1, -1},
    };
    for (const GoodText& c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<Profile> read = parseProfile(c.text, "p");
        // When a good text is refused, its message is reported and the loop moves to the next case
        // rather than stopping the test.
        if (const auto* e = std::get_if<GeometryError>(&read)) {
            ADD_FAILURE() << e->line;
            continue;
        }
        const Profile& p = std::get<Profile>(read);
        ASSERT_EQ(p.corners.size(), c.corners.size());
        for (std::size_t i = 0; i < p.corners.size(); ++i) {
            // Each parsed value must be exactly the double of its literal, so 1.0e+0 must read as
            // exactly 1.
            EXPECT_EQ(p.corners[i].at.r, c.corners[i].r) << i;
            EXPECT_EQ(p.corners[i].at.z, c.corners[i].z) << i;
            EXPECT_EQ(p.corners[i].line, c.corners[i].line) << i;
        }
        EXPECT_EQ(p.guideRadius, c.guide);
        EXPECT_EQ(p.portZ, c.port);
    }
}

struct BadText {
    const char* name;
    std::string text;
    std::string message;
};

TEST(ProfileText, RefusesAnythingElseWithItsLine) {
    const std::string start = "guide 1\nport -1\n";
    // Fields that are not numbers are quoted with any byte outside printable ASCII, and the quote
    // itself, written as \xNN. A field over 40 characters is cut to 40, followed by "...". A
    // missing guide is reported before a missing port, so an empty file names the guide.
    const BadText cases[] = {
        {"a word for a number", start + "0 -2\n1 abc\n", "horn.profile:4: 'abc' is not a number"},
        {"a number and more", start + "0 -2x\n", "horn.profile:3: '-2x' is not a number"},
        {"two signs", start + "+-1 0\n", "horn.profile:3: '+-1' is not a number"},
        {"infinity", start + "inf 0\n", "horn.profile:3: 'inf' is not a finite number"},
        {"not a number", start + "0 nan\n", "horn.profile:3: 'nan' is not a finite number"},
        {"beyond a double", start + "1e999 0\n", "horn.profile:3: '1e999' is beyond the range of a double"},
        {"bytes outside ASCII, shown as hex", start + "1 \x01\xff'\n",
         "horn.profile:3: '\\x01\\xff\\x27' is not a number"},
        {"a long field, cut short", start + "1 " + std::string(50, 'x') + "\n",
         "horn.profile:3: '" + std::string(40, 'x') + "...' is not a number"},
        {"one number", start + "1\n", "horn.profile:3: a corner is two numbers, r and z, but this line has 1 field"},
        {"three numbers", start + "1 2 3\n",
         "horn.profile:3: a corner is two numbers, r and z, but this line has 3 fields"},
        {"two commas", start + "1,2,\n", "horn.profile:3: more than one comma: a corner is two numbers, r and z"},
        {"a misspelt keyword", "gide 1\n",
         "horn.profile:1: unknown keyword 'gide': a line is a corner 'r z', 'guide RADIUS' or 'port Z'"},
        {"guide without its number", "guide\n", "horn.profile:1: guide takes one number, the feed guide's inner radius"},
        {"guide with two", "guide 1 2\n", "horn.profile:1: guide takes one number, the feed guide's inner radius"},
        {"port without its number", "port\n",
         "horn.profile:1: port takes one number, the z of the plane to which S11 is referred"},
        {"a second guide", "guide 1\n# x\nguide 1\n", "horn.profile:3: a second guide line; the first is line 1"},
        {"a second port", "port 1\nport 2\n", "horn.profile:2: a second port line; the first is line 1"},
        {"guide radius zero", "guide 0\n", "horn.profile:1: guide radius 0 is not above zero"},
        {"guide radius negative", "guide -1.5\n", "horn.profile:1: guide radius -1.5 is not above zero"},
        {"guide not a number", "guide one\n", "horn.profile:1: 'one' is not a number"},
        {"no guide", "port -1\n0 -2\n", "horn.profile: no guide line: give the feed guide's inner radius as 'guide RADIUS'"},
        {"no port", "guide 1\n0 -2\n",
         "horn.profile: no port line: give the plane to which S11 is referred as 'port Z'"},
        {"an empty file", "", "horn.profile: no guide line: give the feed guide's inner radius as 'guide RADIUS'"},
    };
    // Each text must be refused, and its message must match in full, file name and line number
    // included.
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<Profile> read = parseProfile(c.text, "horn.profile");
        const auto* e = std::get_if<GeometryError>(&read);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->line, c.message);
    }
}

TEST(ProfileText, HoldsAtMostItsCapOfCorners) {
    std::string text = "guide 1\nport -1\n";
    for (std::size_t i = 0; i < kMostProfileCorners; ++i) text += std::to_string(i) + " 0\n";
    const Checked<Profile> full = parseProfile(text, "p");
    ASSERT_TRUE(std::holds_alternative<Profile>(full));
    EXPECT_EQ(std::get<Profile>(full).corners.size(), kMostProfileCorners);
    text += "1 1\n";
    const Checked<Profile> over = parseProfile(text, "p");
    ASSERT_TRUE(std::holds_alternative<GeometryError>(over));
    EXPECT_EQ(std::get<GeometryError>(over).line,
              "p:" + std::to_string(kMostProfileCorners + 3) + ": more than " + std::to_string(kMostProfileCorners) +
                  " corners");
}

}  // namespace
