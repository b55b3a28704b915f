/*
 * Evaluates the feed efficiencies at every scanned edge and picks the row with the highest
 * aperture efficiency. It then searches between that row's neighbours for the optimum.
 */
#include "pattern/reflector_values.hpp"

#include <algorithm>

#include "farfield/best_edge_angle.hpp"

namespace pattern {

ReflectorValues reflectorValues(const farfield::Pattern& pattern, const EdgeArgument& argument) {
    const farfield::ReflectorFeed feed(pattern);
    ReflectorValues values{edgeScan(argument), {}, 0, {}, false};
    const std::vector<double>& scanned = values.scan.values;
    for (const double value : scanned) values.rows.push_back(feed.at(edgeAngleOf(argument.form, value)));
    // The strict comparison keeps the earlier row when two efficiencies are equal.
    for (std::size_t k = 1; k < values.rows.size(); ++k)
        if (values.rows[k].aperture() > values.rows[values.bestRow].aperture()) values.bestRow = k;
    const std::size_t best = values.bestRow, last = values.rows.size() - 1;
    values.optimum = values.rows[best];
    // An end row counts only when there is more than one row.
    values.bestAtEnd = last > 0 && (best == 0 || best == last);
    if (last > 0) {
        // f/D falls as theta0 rises: the neighbours' angles, in order.
        const double a = values.rows[best > 0 ? best - 1 : best].edgeAngle;
        const double b = values.rows[best < last ? best + 1 : best].edgeAngle;
        values.optimum = farfield::bestEdgeAngle(feed, std::min(a, b), std::max(a, b));
    }
    return values;
}

}  // namespace pattern
