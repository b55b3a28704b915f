#include "pattern/edge_scan.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "farfield/reflector_feed.hpp"
#include "pattern/angle_grid.hpp"
#include "pattern/decimal_text.hpp"

namespace pattern {

// As the pattern table's: far finer than any two rows a user would tell
// apart, far coarser than the rounding of the three texts.
static constexpr double kRoundingAllowance = 1e-12;

double edgeRowCount(double start, double stop, double step) {
    return std::floor((stop - start) / step * (1 + kRoundingAllowance)) + 1;
}

EdgeScan edgeScan(const EdgeArgument& argument) {
    EdgeScan scan{argument.form, argument.scan, {}, 0};
    if (!argument.scan) {
        scan.values.push_back(argument.start);
        scan.decimals = shortestDecimals(argument.start);
        return scan;
    }
    scan.decimals = std::max(shortestDecimals(argument.start), shortestDecimals(argument.step));
    const auto rows = static_cast<std::size_t>(edgeRowCount(argument.start, argument.stop, argument.step));
    for (std::size_t k = 0; k < rows; ++k) {
        std::string text;
        appendFixed(text, argument.start + static_cast<double>(k) * argument.step, scan.decimals);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        scan.values.push_back(std::min(value, argument.stop));
    }
    return scan;
}

static constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

double edgeAngleOf(EdgeForm form, double value) {
    return form == EdgeForm::angle ? value / kDegreesPerRadian : farfield::edgeAngleOfFOverD(value);
}

Edge edgeOf(EdgeForm form, double value) {
    if (form == EdgeForm::angle) return {value, farfield::fOverD(value / kDegreesPerRadian)};
    return {farfield::edgeAngleOfFOverD(value) * kDegreesPerRadian, value};
}

}  // namespace pattern
