/*
 * Plane geometry on (r, z) points for the outline checks: the bounding-box size, the shoelace
 * area, and distances between points and segments. The anonymous helpers interpolate, take cross
 * products and project a point onto a segment, and segmentGap builds on them. selfContact sweeps
 * the edges of one ring in z order and, after a cheap range test, measures each remaining pair
 * with segmentGap.
 */
#include "fullwave/polygon.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace fullwave {

namespace {

Point between(Point a, Point b, double t) { return {a.r + t * (b.r - a.r), a.z + t * (b.z - a.z)}; }

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o through
// a, and zero when the three points are collinear.
double cross(Point o, Point a, Point b) { return (a.r - o.r) * (b.z - o.z) - (a.z - o.z) * (b.r - o.r); }

// The point of segment ab nearest to p.
Point nearestOnSegment(Point p, Point a, Point b) {
    const double dr = b.r - a.r, dz = b.z - a.z;
    // t is p's projection onto line ab as a fraction of ab, clamped so the point stays on the
    // segment; a must differ from b, or the denominator is zero. E.g. a = (0, 0), b = (2, 0), p =
    // (3, 1): t = 6 / 4 = 1.5, clamped to 1, which gives b.
    const double t = ((p.r - a.r) * dr + (p.z - a.z) * dz) / (dr * dr + dz * dz);
    return between(a, b, std::clamp(t, 0.0, 1.0));
}

double distance(Point a, Point b) { return std::hypot(a.r - b.r, a.z - b.z); }

}  // namespace

double outlineSize(std::span<const Point> points) {
    if (points.empty()) return 0;
    double rLow = points[0].r, rHigh = rLow, zLow = points[0].z, zHigh = zLow;
    for (const Point& p : points) {
        rLow = std::min(rLow, p.r);
        rHigh = std::max(rHigh, p.r);
        zLow = std::min(zLow, p.z);
        zHigh = std::max(zHigh, p.z);
    }
    // E.g. the corners (0, 0), (3, -1), (1, -5): r spans 3 and z spans 5, so the size is 5.
    return std::max(rHigh - rLow, zHigh - zLow);
}

double signedArea(std::span<const Point> ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        // The last edge wraps to corner 0. For the unit square (0,0), (1,0), (1,1), (0,1) the
        // terms are 0, 1, 1, 0, so twice the area is 2 and the area is +1.
        twice += a.r * b.z - b.r * a.z;
    }
    return twice / 2;
}

double distanceToSegment(Point p, Point a, Point b) { return distance(p, nearestOnSegment(p, a, b)); }

SegmentGap segmentGap(Point a, Point b, Point c, Point d) {
    // Along ab, cross(c, d, ·) changes linearly from cda to cdb, so it is zero at t = cda / (cda -
    // cdb); e.g. cda = 2 and cdb = -6 give t = 0.25. A zero cross product means touching or
    // collinear ends, and these fall to the end-point search.
    const double abc = cross(a, b, c), abd = cross(a, b, d);
    const double cda = cross(c, d, a), cdb = cross(c, d, b);
    // A proper crossing: each segment's ends on opposite sides of the other.
    if (((abc < 0 && abd > 0) || (abc > 0 && abd < 0)) && ((cda < 0 && cdb > 0) || (cda > 0 && cdb < 0)))
        return {0, between(a, b, cda / (cda - cdb))};
    // Otherwise the closest pair has an end point in it.
    const Point candidates[4][2] = {{a, nearestOnSegment(a, c, d)},
                                    {b, nearestOnSegment(b, c, d)},
                                    {c, nearestOnSegment(c, a, b)},
                                    {d, nearestOnSegment(d, a, b)}};
    // The search is seeded with the first pair and replaced only on a strictly smaller gap, so
    // ties keep the earlier pair in the order a, b, c, d.
    SegmentGap best{distance(candidates[0][0], candidates[0][1]), between(candidates[0][0], candidates[0][1], 0.5)};
    for (const auto& pair : candidates) {
        const double gap = distance(pair[0], pair[1]);
        if (gap < best.distance) best = {gap, between(pair[0], pair[1], 0.5)};
    }
    return best;
}

std::optional<Contact> selfContact(std::span<const Point> ring, double tolerance) {
    const std::size_t n = ring.size();
    std::optional<Contact> found;
    // keep orders each pair as (smaller, larger) and replaces only a lexicographically lower pair,
    // so the result does not depend on the order in which either loop finds contacts.
    const auto keep = [&](std::size_t i, std::size_t j, Point near) {
        if (i > j) std::swap(i, j);
        if (!found || i < found->first || (i == found->first && j < found->second)) found = Contact{i, j, near};
    };
    const auto corner = [&](std::size_t i) { return ring[i % n]; };

    // Adjacent edges i and i + 1 share corner i + 1; they meet elsewhere
    // only when one runs back along the other.
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // For i = n - 1 the pair is stored as (0, n - 1). The reported point is the end that lies
        // on the other edge.
        if (distanceToSegment(c, a, b) < tolerance) keep(i, (i + 1) % n, c);
        else if (distanceToSegment(a, b, c) < tolerance) keep(i, (i + 1) % n, a);
    }

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto zLow = [&](std::size_t i) { return std::min(corner(i).z, corner(i + 1).z); };
    const auto zHigh = [&](std::size_t i) { return std::max(corner(i).z, corner(i + 1).z); };
    const auto rLow = [&](std::size_t i) { return std::min(corner(i).r, corner(i + 1).r); };
    const auto rHigh = [&](std::size_t i) { return std::max(corner(i).r, corner(i + 1).r); };
    // Once sorted by lowest z, every later edge starts no lower than edge i, so the inner loop
    // stops at the first edge that starts above edge i's top plus tolerance.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return zLow(i) < zLow(j); });
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < n && zLow(order[m]) <= zHigh(i) + tolerance; ++m) {
            const std::size_t j = order[m];
            const std::size_t apart = i > j ? i - j : j - i;
            if (apart == 1 || apart == n - 1) continue;
            // Edges whose r ranges lie more than tolerance apart cannot come within tolerance of
            // each other, so segmentGap is skipped for them.
            if (rLow(j) > rHigh(i) + tolerance || rLow(i) > rHigh(j) + tolerance) continue;
            const SegmentGap gap = segmentGap(corner(i), corner(i + 1), corner(j), corner(j + 1));
            if (gap.distance < tolerance) keep(i, j, gap.near);
        }
    }
    return found;
}

}  // namespace fullwave
