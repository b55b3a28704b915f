/*
 * Searches [lo, hi] for the edge angle of highest aperture efficiency by golden section, then lets
 * either end replace that result when its efficiency is higher.
 */
#include "farfield/best_edge_angle.hpp"

#include "numerics/golden_section.hpp"

namespace farfield {

FeedEfficiencies bestEdgeAngle(const ReflectorFeed& feed, double lo, double hi) {
    auto aperture = [&](double edgeAngle) { return feed.at(edgeAngle).aperture(); };
    const numerics::Maximum inside = numerics::goldenSectionMaximum(aperture, lo, hi, kBestEdgeWidth);
    FeedEfficiencies best = feed.at(inside.x);
    for (const double end : {lo, hi}) {
        const FeedEfficiencies atEnd = feed.at(end);
        if (atEnd.aperture() > best.aperture()) best = atEnd;
    }
    return best;
}

}  // namespace farfield
