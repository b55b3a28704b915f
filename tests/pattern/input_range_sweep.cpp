// The corners of the range velmor-pattern serves (each of RADIUS, SLANT and
// FREQUENCY from 1e-4 to 1e5, ka at most 1000) through the real binary:
// every output is finite where it promises a number, no value or note is
// nan, and every line of the report fits its 80 columns. A horn of the
// corners whose ka is above 1000 is refused, as any such horn is.

#include <gtest/gtest.h>

#include "pattern/run_pattern.hpp"

namespace {

struct Corner {
    std::string unit, radius, slant, frequency;
};

void PrintTo(const Corner& corner, std::ostream* out) {
    *out << corner.unit << " " << corner.radius << " " << corner.slant << " " << corner.frequency;
}

std::vector<Corner> corners() {
    // Each radius with a slant just above it and with the longest.
    const std::pair<std::string, std::string> cones[] = {
        {"1e-4", "1.0001e-4"}, {"1e-4", "1e5"}, {"3", "3.0003"}, {"3", "1e5"}, {"99999", "99999.5"}, {"99999", "1e5"}};
    std::vector<Corner> all;
    for (const char* unit : {"in", "cm"}) {
        for (const auto& [radius, slant] : cones) {
            for (const char* frequency : {"1e-4", "10", "1e5"}) all.push_back({unit, radius, slant, frequency});
        }
    }
    return all;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class RangeCornerTest : public testing::TestWithParam<Corner> {
protected:
    Outcome run(std::vector<std::string> arguments) const {
        const Corner& c = GetParam();
        arguments.insert(arguments.end(), {"--unit", c.unit, c.radius, c.slant, c.frequency});
        return runPattern(arguments);
    }
};

TEST_P(RangeCornerTest, EveryValueFiniteAndEveryNoteANumber) {
    const Outcome report = run({"--step", "0.5", "--to", "180"});
    if (report.exitCode == 2) {
        // Only ka above 1000 may refuse a horn of the range.
        EXPECT_NE(report.diagnostics.find("is above 1000"), std::string::npos) << report.diagnostics;
        return;
    }
    ASSERT_EQ(report.exitCode, 0) << report.diagnostics;
    const std::string& text = report.console;
    EXPECT_EQ(count(text, "nan"), 0u) << text;
    // Zero power: the cross-polar field on the axis, the three fields at 180.
    EXPECT_EQ(count(text, "inf"), 4u) << text;
    EXPECT_EQ(count(text, "-inf"), 4u) << text;
    // A NaN of the table model is a beamwidth whose pattern point lies
    // beyond ka, and each has its note.
    EXPECT_EQ(count(text, "NaN"), count(text, "- No table ")) << text;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    }

    const Outcome json = run({"--json"});
    ASSERT_EQ(json.exitCode, 0) << json.diagnostics;
    for (const char* word : {"nan", "NaN", "inf", "Inf"}) EXPECT_EQ(count(json.console, word), 0u) << json.console;
    // Each table beamwidth that is null has its note.
    EXPECT_EQ(count(json.console, "\"id\": \"pattern_point_beyond_ka\""), count(text, "- No table ")) << json.console;
}

INSTANTIATE_TEST_SUITE_P(Corners, RangeCornerTest, testing::ValuesIn(corners()));

}  // namespace
