// The plane geometry under the outline checks: the area's sign, the gap
// between two segments, and the search for an outline that meets itself,
// the last against an exact all-pairs oracle on integer rings.

#include "fullwave/polygon.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace fullwave;

TEST(Polygon, AreaIsPositiveCounterclockwise) {
    const std::vector<Point> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(signedArea(square), 4);
    const std::vector<Point> back(square.rbegin(), square.rend());
    EXPECT_EQ(signedArea(back), -4);
}

TEST(Polygon, SizeIsTheLargerSideOfTheBox) {
    EXPECT_EQ(outlineSize(std::vector<Point>{{1, -5}, {4, -1}, {2, -3}}), 4);
    EXPECT_EQ(outlineSize(std::vector<Point>{{0, 0}, {7, 1}}), 7);
}

struct Gap {
    const char* name;
    Point a, b, c, d;
    double distance;
    Point near;
};

TEST(Polygon, SegmentGap) {
    const Gap cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, {1, 1}},
        {"an end on the other", {0, 0}, {2, 0}, {1, 0}, {1, 3}, 0, {1, 0}},
        {"collinear, overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 0, {2, 0}},
        {"parallel, apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, 1, {0, 0.5}},
        {"collinear, apart", {0, 0}, {1, 0}, {3, 0}, {4, 0}, 2, {2, 0}},
        {"an end near the middle of the other", {0, 0}, {4, 0}, {2, 0.5}, {2, 3}, 0.5, {2, 0.25}},
        {"ends nearest", {0, 0}, {1, 1}, {4, 5}, {6, 5}, 5, {2.5, 3}},
    };
    for (const Gap& g : cases) {
        SCOPED_TRACE(g.name);
        const SegmentGap found = segmentGap(g.a, g.b, g.c, g.d);
        EXPECT_DOUBLE_EQ(found.distance, g.distance);
        EXPECT_DOUBLE_EQ(found.near.r, g.near.r);
        EXPECT_DOUBLE_EQ(found.near.z, g.near.z);
        // Either way round.
        EXPECT_DOUBLE_EQ(segmentGap(g.d, g.c, g.b, g.a).distance, g.distance);
    }
    EXPECT_DOUBLE_EQ(distanceToSegment({1, 1}, {0, 0}, {2, 0}), 1);
    EXPECT_DOUBLE_EQ(distanceToSegment({3, 4}, {0, 0}, {0, -2}), 5);
}

// ---- the oracle: exact on small integers ------------------------------------

long long orient(Point o, Point a, Point b) {
    return static_cast<long long>((a.r - o.r) * (b.z - o.z) - (a.z - o.z) * (b.r - o.r));
}

bool onSegment(Point p, Point a, Point b) {
    return orient(a, b, p) == 0 && std::min(a.r, b.r) <= p.r && p.r <= std::max(a.r, b.r) &&
           std::min(a.z, b.z) <= p.z && p.z <= std::max(a.z, b.z);
}

bool meet(Point a, Point b, Point c, Point d) {
    const long long d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return onSegment(c, a, b) || onSegment(d, a, b) || onSegment(a, c, d) || onSegment(b, c, d);
}

// Every pair of edges; adjacent ones meet beyond their shared corner when
// one's far end lies on the other.
std::optional<std::pair<std::size_t, std::size_t>> oracle(const std::vector<Point>& ring) {
    const std::size_t n = ring.size();
    const auto at = [&](std::size_t i) { return ring[i % n]; };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            bool hit = false;
            if (!adjacent) {
                hit = meet(at(i), at(i + 1), at(j), at(j + 1));
            } else if (j == i + 1) {
                hit = onSegment(at(i + 2), at(i), at(i + 1)) || onSegment(at(i), at(i + 1), at(i + 2));
            } else {  // edges n - 1 and 0 share corner 0
                hit = onSegment(at(1), at(n - 1), at(0)) || onSegment(at(n - 1), at(0), at(1));
            }
            if (hit) return std::pair{i, j};
        }
    return std::nullopt;
}

TEST(Polygon, SelfContactAgreesWithTheExactOracle) {
    // On a 7 x 7 grid crossings, touches and overlaps are common and exact;
    // a gap there is at least 1/10, far above the tolerance.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> coordinate(0, 6), corners(3, 12);
    int simple = 0, meeting = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<Point> ring;
        std::set<std::pair<int, int>> seen;
        const int n = corners(random);
        while (static_cast<int>(ring.size()) < n) {
            const int r = coordinate(random), z = coordinate(random);
            if (seen.insert({r, z}).second) ring.push_back({double(r), double(z)});
        }
        const auto expected = oracle(ring);
        const auto found = selfContact(ring, 1e-9 * 6);
        ASSERT_EQ(found.has_value(), expected.has_value()) << "trial " << trial;
        if (!found) {
            ++simple;
            continue;
        }
        ++meeting;
        EXPECT_EQ(found->first, expected->first) << "trial " << trial;
        EXPECT_EQ(found->second, expected->second) << "trial " << trial;
    }
    // Both kinds seen often enough to mean something.
    EXPECT_GT(simple, 1000);
    EXPECT_GT(meeting, 1000);
}

}  // namespace
