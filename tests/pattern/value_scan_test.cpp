// START:STOP:STEP, as the reflector scans and the band read it: how many
// rows, and their values as they print.

#include "pattern/value_scan.hpp"

#include <gtest/gtest.h>

namespace pattern {
namespace {

TEST(ValueScanTest, RowCountAllowsTheRoundingOfItsTexts) {
    EXPECT_EQ(scanRowCount({0.3, 0.6, 0.1}), 4);
    EXPECT_EQ(scanRowCount({1, 90, 0.1}), 891);
    EXPECT_EQ(scanRowCount({1, 90, 0.089}), 1001);
    EXPECT_EQ(scanRowCount({30, 30, 1}), 1);
    EXPECT_EQ(scanRowCount({9, 11, 0.1}), 21);
}

TEST(ValueScanTest, ValuesAreTheDecimalsOfStartPlusKStep) {
    const ScanValues band = scanValues({9, 11, 0.1});
    ASSERT_EQ(band.values.size(), 21u);
    EXPECT_EQ(band.decimals, 1);
    const ScanValues tenths = scanValues({0.7, 1.2, 0.1});
    EXPECT_EQ(tenths.values[1], 0.8);  // not 0.7 + 0.1 = 0.7999999999999999
    EXPECT_EQ(band.values.back(), 11);
    const ScanValues odd = scanValues({9.25, 10, 0.5});
    EXPECT_EQ(odd.values, (std::vector<double>{9.25, 9.75}));
    EXPECT_EQ(odd.decimals, 2);
}

}  // namespace
}  // namespace pattern
