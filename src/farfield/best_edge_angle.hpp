#pragma once
// The edge angle at which a feed gives its reflector the highest aperture
// efficiency.

#include "farfield/reflector_feed.hpp"

namespace farfield {

// The efficiencies at the theta0 in [lo, hi] (radians) of the highest
// aperture efficiency, by golden-section search to kBestEdgeWidth;
// whichever of lo and hi is better still wins when the maximum lies at an
// end. The aperture efficiency is smooth in theta0, so between the
// neighbours of the best row of a scan it has one maximum. Cost: about 40
// ReflectorFeed::at. Contract: 0 < lo < hi <= pi/2.
FeedEfficiencies bestEdgeAngle(const ReflectorFeed& feed, double lo, double hi);

// About 6e-6 degree: the aperture efficiency is flat to rounding well
// before, where it moves with the square of the distance to its maximum.
inline constexpr double kBestEdgeWidth = 1e-7;  // radians

}  // namespace farfield
