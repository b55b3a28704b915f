// The reflectors of --edge-angle and --f-over-d: the rows of a scan as
// they print, and the two forms of one reflector.

#include "pattern/edge_scan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace pattern {
namespace {

struct ScanCase {
    EdgeArgument argument;
    std::vector<double> values;
    int decimals;
};

class EdgeScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(EdgeScanTest, RowsAreTheDecimalsOfStartPlusKStep) {
    const EdgeScan scan = edgeScan(GetParam().argument);
    EXPECT_EQ(scan.values, GetParam().values);
    EXPECT_EQ(scan.decimals, GetParam().decimals);
    EXPECT_EQ(scan.scan, GetParam().argument.scan);
}

constexpr EdgeForm angle = EdgeForm::angle, ratio = EdgeForm::fOverD;

INSTANTIATE_TEST_SUITE_P(
    Table, EdgeScanTest,
    testing::Values(
        // One value is one row.
        ScanCase{{angle, "62.5", false, 62.5, 62.5, 0}, {62.5}, 1},
        ScanCase{{ratio, "0.4", false, 0.4, 0.4, 0}, {0.4}, 1},
        // 0.3 + 3 * 0.1 is 0.6000000000000001 in double: the row is 0.6,
        // and the last row reaches STOP although 0.3 / 0.1 < 3.
        ScanCase{{ratio, "0.3:0.6:0.1", true, 0.3, 0.6, 0.1}, {0.3, 0.4, 0.5, 0.6}, 1},
        // The last row is the last k STEP within STOP.
        ScanCase{{angle, "10:90:7.5", true, 10, 90, 7.5}, {10, 17.5, 25, 32.5, 40, 47.5, 55, 62.5, 70, 77.5, 85}, 1},
        // Decimals enough for START and for STEP.
        ScanCase{{angle, "20.25:21:0.5", true, 20.25, 21, 0.5}, {20.25, 20.75}, 2},
        ScanCase{{angle, "30:30:1", true, 30, 30, 1}, {30}, 0},
        ScanCase{{angle, "1:90:89", true, 1, 90, 89}, {1, 90}, 0}));

TEST(EdgeScanTest, BothFormsOfOneReflector) {
    // f/D 0.25 puts the rim in the focal plane; tan(theta0/2) = D / 4f.
    EXPECT_EQ(edgeOf(EdgeForm::fOverD, 0.25).fOverD, 0.25);
    EXPECT_NEAR(edgeOf(EdgeForm::fOverD, 0.25).angleDeg, 90, 1e-13);
    EXPECT_EQ(edgeOf(EdgeForm::angle, 60).angleDeg, 60);
    EXPECT_NEAR(edgeOf(EdgeForm::angle, 60).fOverD, std::sqrt(3.0) / 4, 1e-15);
    EXPECT_NEAR(edgeAngleOf(EdgeForm::angle, 45), std::numbers::pi / 4, 1e-16);
    EXPECT_NEAR(edgeAngleOf(EdgeForm::fOverD, 0.5), 2 * std::atan(0.5), 1e-16);
}

}  // namespace
}  // namespace pattern
