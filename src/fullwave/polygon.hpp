#pragma once
// Closed polygons in the (r, z) half-plane: the plane geometry that the
// checks of a body's outline share. A ring lists each corner once; its
// last corner joins its first. Edge i runs from corner i to corner i + 1
// (mod n).

#include <cstddef>
#include <optional>
#include <span>

#include "fullwave/body.hpp"

namespace fullwave {

// Two parts of an outline closer than this fraction of its size count as
// meeting, and an edge shorter than it as no edge. A solver cannot tell
// such surfaces apart (their currents would cancel to rounding error), and
// the decimals of a profile are not meant to that precision; the doubles
// of the tests below are good to about 1e-16 of the size, far under it.
inline constexpr double kSmallestFeature = 1e-9;

// The larger side of the points' bounding box.
double outlineSize(std::span<const Point> points);

// The area enclosed by the ring, positive when it runs
// counterclockwise with r to the right and z up. The shoelace sum; exact
// to rounding for a simple ring.
double signedArea(std::span<const Point> ring);

// Distance from p to the segment ab (a != b).
double distanceToSegment(Point p, Point a, Point b);

// The shortest distance between the segments ab and cd, and a point half
// way between the two closest points (the crossing itself where they
// cross).
struct SegmentGap {
    double distance;
    Point near;
};
SegmentGap segmentGap(Point a, Point b, Point c, Point d);

// Two edges of a ring that meet where they must not: non-adjacent edges
// closer than `tolerance`, or adjacent edges that fold back along each
// other (the far end of one within `tolerance` of the other). first < second.
struct Contact {
    std::size_t first, second;
    Point near;
};

// The contact with the lowest (first, second), if any. Edges are swept in
// order of their lowest z and compared only while their z ranges overlap:
// O(n log n) plus the pairs side by side in z, a few per edge for a horn's
// outline, n^2 / 2 at worst.
std::optional<Contact> selfContact(std::span<const Point> ring, double tolerance);

}  // namespace fullwave
