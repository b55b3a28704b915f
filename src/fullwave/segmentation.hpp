#pragma once
// The generating curve cut into straight segments for the moment method.
//
// This is the plain uniform cut: every straight piece of a path (corner to
// corner) is divided into equal segments, as many as its length times the
// density asks, and at least one. The solver takes any cut of this shape;
// nothing in the operators depends on how the nodes were chosen.

#include <vector>

#include "fullwave/body.hpp"

namespace fullwave {

// Nodes per path, in the path's order; consecutive nodes bound a segment
// and every corner is a node. A closed loop repeats its first node last.
struct Segmented {
    std::vector<std::vector<Point>> nodes;
};

// Cuts every path at `perWavelength` segments per `wavelength` (both > 0).
Segmented segment(const Surface& surface, double wavelength, double perWavelength);

// The number of segments of a cut.
int segmentCount(const Segmented& cut);

}  // namespace fullwave
