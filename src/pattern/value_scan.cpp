#include "pattern/value_scan.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "pattern/angle_grid.hpp"
#include "pattern/decimal_text.hpp"

namespace pattern {

// As the pattern table's: far finer than any two rows a user would tell
// apart, far coarser than the rounding of the three texts.
static constexpr double kRoundingAllowance = 1e-12;

double scanRowCount(const ScanRange& range) {
    return std::floor((range.stop - range.start) / range.step * (1 + kRoundingAllowance)) + 1;
}

ScanValues scanValues(const ScanRange& range) {
    ScanValues scan{{}, std::max(shortestDecimals(range.start), shortestDecimals(range.step))};
    const auto rows = static_cast<std::size_t>(scanRowCount(range));
    for (std::size_t k = 0; k < rows; ++k) {
        std::string text;
        appendFixed(text, range.start + static_cast<double>(k) * range.step, scan.decimals);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        scan.values.push_back(std::min(value, range.stop));
    }
    return scan;
}

}  // namespace pattern
