/*
 * Turns an edge argument into the row values, either one value or a scan's values. It converts a
 * row between the rim half-angle in degrees and f/D through the farfield reflector functions,
 * passing angles through radians on the way.
 */
#include "pattern/edge_scan.hpp"

#include <numbers>
#include <utility>

#include "farfield/reflector_feed.hpp"
#include "pattern/angle_grid.hpp"

namespace pattern {

EdgeScan edgeScan(const EdgeArgument& argument) {
    // A single value still yields a one-element list, with decimals taken from its own shortest
    // text.
    if (!argument.scan) return {argument.form, false, {argument.start}, shortestDecimals(argument.start)};
    ScanValues scan = scanValues({argument.start, argument.stop, argument.step});
    return {argument.form, true, std::move(scan.values), scan.decimals};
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
