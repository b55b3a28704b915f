#pragma once
// The reflector-feed efficiencies of one horn, for the reflector or the
// scan of reflectors of --edge-angle or --f-over-d.

#include <cstddef>
#include <vector>

#include "farfield/pattern.hpp"
#include "farfield/reflector_feed.hpp"
#include "pattern/edge_scan.hpp"

namespace pattern {

struct ReflectorValues {
    EdgeScan scan;
    std::vector<farfield::FeedEfficiencies> rows;  // one per scan value
    std::size_t bestRow;                           // the first of the highest aperture efficiency
    // The highest aperture efficiency between the best row's neighbours
    // (farfield::bestEdgeAngle); the row itself for one value.
    farfield::FeedEfficiencies optimum;
    bool bestAtEnd;  // a scan of more than one row whose best row is its first or last
};

// Cost: one ReflectorFeed, one ReflectorFeed::at per row and about 40 for
// the optimum of a scan.
ReflectorValues reflectorValues(const farfield::Pattern& pattern, const EdgeArgument& argument);

}  // namespace pattern
