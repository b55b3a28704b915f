// Cutting the generating curve: the density per wavelength, corners as
// nodes, the least number per piece, the grading towards free edges and
// convex corners, and the count made without cutting.

#include "fullwave/segmentation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fullwave/body_checks.hpp"
#include "fullwave/conical_horn.hpp"

namespace {

using namespace fullwave;
using namespace fullwave::testing;

constexpr double kPi = std::numbers::pi;
constexpr double kLambda = 0.0299792458;  // m, 10 GHz
// Lengths computed twice over, by different roundings, agree to this
// fraction of a segment.
constexpr double kRelative = 1e-12;

double distance(Point a, Point b) { return std::hypot(a.r - b.r, a.z - b.z); }

// The validation horn (thick) and its thin shell, in metres.
Surface validationHorn(double wall) {
    return bodyOf(conicalHorn({45, 150, 12.5, 30, wall}, kMm)).surface;
}

// The nodes of one path between two of its corners, by position.
std::vector<Point> piece(const std::vector<Point>& nodes, Point from, Point to) {
    std::vector<Point> out;
    bool in = false;
    for (const Point& p : nodes) {
        if (p.r == from.r && p.z == from.z) in = true;
        if (in) out.push_back(p);
        if (in && p.r == to.r && p.z == to.z) return out;
    }
    ADD_FAILURE() << "no piece between the corners";
    return {};
}

std::vector<double> lengths(const std::vector<Point>& nodes) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) out.push_back(distance(nodes[i], nodes[i + 1]));
    return out;
}

TEST(Segmentation, UniformCutsEachPieceEvenlyAtTheDensity) {
    const Surface horn = validationHorn(3);
    const SegmentOptions uniform{.leastPerPiece = 2, .graded = false};
    for (const double perWavelength : {5.0, 20.0, 40.0}) {
        SCOPED_TRACE(perWavelength);
        const double h = kLambda / perWavelength;
        const Segmented cut = segment(horn, kLambda, perWavelength, uniform);
        ASSERT_EQ(cut.nodes.size(), 1u);
        const auto& corners = horn.paths[0].corners;
        std::size_t expectedTotal = 0;
        for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
            const std::vector<Point> nodes = piece(cut.nodes[0], corners[k], corners[k + 1]);
            const double length = distance(corners[k], corners[k + 1]);
            const auto n = static_cast<std::size_t>(std::max(2.0, std::ceil(length / h)));
            ASSERT_EQ(nodes.size(), n + 1) << "piece " << k;
            for (const double l : lengths(nodes)) EXPECT_NEAR(l, length / n, kRelative * h) << "piece " << k;
            expectedTotal += n;
        }
        EXPECT_EQ(segmentCount(cut), expectedTotal);
        EXPECT_EQ(segmentCount(horn, kLambda, perWavelength, uniform), static_cast<double>(expectedTotal));
    }
}

TEST(Segmentation, CornersAreNodesExactlyAndTheEndsAreTheEnds) {
    for (const double wall : {0.0, 3.0}) {
        const Surface horn = validationHorn(wall);
        const Segmented cut = segment(horn, kLambda, kDefaultPerWavelength);
        const auto& corners = horn.paths[0].corners;
        const auto& nodes = cut.nodes.at(0);
        EXPECT_EQ(nodes.front().r, corners.front().r);
        EXPECT_EQ(nodes.front().z, corners.front().z);
        EXPECT_EQ(nodes.back().r, corners.back().r);
        EXPECT_EQ(nodes.back().z, corners.back().z);
        std::size_t found = 0;
        for (const Point& n : nodes)
            if (found < corners.size() && n.r == corners[found].r && n.z == corners[found].z) ++found;
        EXPECT_EQ(found, corners.size()) << "wall " << wall;
        // Every node on its piece: consecutive nodes never turn back.
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) EXPECT_GT(distance(nodes[i], nodes[i + 1]), 0) << i;
    }
}

TEST(Segmentation, NeverFewerThanTheLeastPerPiece) {
    // A piece of 0.1 lambda at 5 a wavelength is half a segment.
    const Surface shell{{Path{{{0, -0.1 * kLambda}, {0.1 * kLambda, -0.1 * kLambda}, {0.1 * kLambda, 0}}}}};
    for (const int least : {1, 2, 5}) {
        const SegmentOptions options{.leastPerPiece = least, .graded = false};
        EXPECT_EQ(segmentCount(segment(shell, kLambda, 5, options)), 2u * least);
        EXPECT_EQ(segmentCount(shell, kLambda, 5, options), 2.0 * least);
    }
}

TEST(Segmentation, APieceOfWholeSegmentsTakesNoExtra) {
    // 3 h long, whatever the rounding of h and of the length.
    for (const double perWavelength : {3.0, 7.0, 10.0, 33.0}) {
        const double h = kLambda / perWavelength;
        const Surface shell{{Path{{{0, -3 * h}, {0.0, 0}}}}};
        const SegmentOptions uniform{.graded = false};
        EXPECT_EQ(segmentCount(shell, kLambda, perWavelength, uniform), 3.0) << perWavelength;
    }
}

// The first segment at an end the air sees under beta > pi, from the
// header: h edgeFraction^(2 (1 - pi / beta)).
double firstSegment(double beta, double h, double edgeFraction) {
    return h * std::pow(edgeFraction, 2 * (1 - kPi / beta));
}

TEST(Segmentation, GradesTowardsAFreeEdge) {
    const Surface shell = validationHorn(0);
    const auto& corners = shell.paths[0].corners;  // the cone's wall ends at the free edge
    for (const SegmentOptions options : {SegmentOptions{}, SegmentOptions{.edgeFraction = 0.1, .growth = 1.2}}) {
        SCOPED_TRACE(options.edgeFraction);
        const double h = kLambda / kDefaultPerWavelength;
        const Segmented cut = segment(shell, kLambda, kDefaultPerWavelength, options);
        const std::vector<double> l = lengths(piece(cut.nodes[0], corners[2], corners[3]));
        ASSERT_GT(l.size(), 2u);
        // At the edge, the first segment is at most edgeFraction h, and not
        // much less: the count rounds up by less than one segment in ~80.
        EXPECT_LE(l.back(), options.edgeFraction * h * (1 + kRelative));
        EXPECT_GT(l.back(), 0.95 * options.edgeFraction * h);
        // Away from it the segments grow by at most `growth`, up to h.
        for (std::size_t i = l.size() - 1; i > 0; --i) {
            EXPECT_LE(l[i - 1], l[i] * options.growth * (1 + kRelative)) << i;
            EXPECT_LE(l[i - 1], h * (1 + kRelative)) << i;
        }
        // The grading costs a few segments, not a refinement of the whole.
        const double uniform = segmentCount(shell, kLambda, kDefaultPerWavelength, {.graded = false});
        const double graded = static_cast<double>(segmentCount(cut));
        EXPECT_GT(graded, uniform);
        EXPECT_LT(graded, uniform + 12);
    }
}

TEST(Segmentation, GradesCornersByTheirAngle) {
    const Surface horn = validationHorn(3);
    const auto& c = horn.paths[0].corners;
    const double h = kLambda / kDefaultPerWavelength, alpha = std::asin(45.0 / 150);
    const Segmented cut = segment(horn, kLambda, kDefaultPerWavelength);
    const auto& nodes = cut.nodes[0];
    struct Corner {
        const char* name;
        std::size_t index;
        double beta;  // 0: not graded
    };
    const Corner corners[] = {
        {"the short's inner face meets the guide: re-entrant", 1, 0},
        {"the throat", 2, kPi + alpha},
        {"the inner rim", 3, 1.5 * kPi - alpha},
        {"the outer rim", 4, 1.5 * kPi + alpha},
        {"the outer guide meets the outer cone: re-entrant", 5, 0},
        {"the back plate's outer corner", 6, 1.5 * kPi},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.name);
        std::size_t at = 0;
        while (nodes[at].r != c[corner.index].r || nodes[at].z != c[corner.index].z) ++at;
        const double before = distance(nodes[at - 1], nodes[at]), after = distance(nodes[at], nodes[at + 1]);
        if (corner.beta == 0) {
            // Not graded: on either side the segment at the corner is as
            // long as any of its piece, the piece being graded, if at all,
            // only towards its other end.
            for (const bool left : {true, false}) {
                const std::vector<double> l =
                    lengths(left ? piece(nodes, c[corner.index - 1], c[corner.index])
                                 : piece(nodes, c[corner.index], c[corner.index + 1]));
                ASSERT_FALSE(l.empty());
                const double longest = *std::max_element(l.begin(), l.end());
                EXPECT_NEAR(left ? l.back() : l.front(), longest, kRelative * h) << (left ? "before" : "after");
            }
            continue;
        }
        const double wanted = firstSegment(corner.beta, h, 0.25);
        for (const double first : {before, after}) {
            EXPECT_LE(first, wanted * (1 + kRelative));
            EXPECT_GT(first, 0.5 * wanted);
        }
    }
}

TEST(Segmentation, PolesAreNotGraded) {
    // A polygonal sphere from its north pole to its south pole (the air
    // outside, on the left). Its corners are convex, beta = pi + pi / 16,
    // and graded a little; its poles are not.
    Path half;
    for (int i = 0; i <= 16; ++i) {
        const double theta = kPi * i / 16;
        half.corners.push_back({i == 0 || i == 16 ? 0 : kLambda * std::sin(theta), kLambda * std::cos(theta)});
    }
    const Surface sphere{{half}};
    const double h = kLambda / 40;
    const Segmented cut = segment(sphere, kLambda, 40);
    const auto& nodes = cut.nodes.at(0);
    const std::vector<double> first = lengths(piece(nodes, half.corners[0], half.corners[1]));
    const std::vector<double> last = lengths(piece(nodes, half.corners[15], half.corners[16]));
    ASSERT_GT(first.size(), 1u);
    ASSERT_GT(last.size(), 1u);
    EXPECT_NEAR(first.front(), *std::max_element(first.begin(), first.end()), kRelative * h);
    EXPECT_NEAR(last.back(), *std::max_element(last.begin(), last.end()), kRelative * h);
    EXPECT_LT(first.back(), first.front());
    EXPECT_LT(last.front(), last.back());
}

TEST(Segmentation, AClosedLoopEndsWhereItBegins) {
    // A square ring of metal, air outside: anticlockwise round the square
    // would put the metal on the left, so it runs clockwise. Its four
    // corners are convex (beta = 3 pi / 2), the join among them.
    const double s = kLambda;
    const Surface ring{{Path{{{2 * s, -s}, {s, -s}, {s, 0}, {2 * s, 0}, {2 * s, -s}}}}};
    const double h = kLambda / 20;
    const Segmented cut = segment(ring, kLambda, 20);
    const auto& nodes = cut.nodes.at(0);
    EXPECT_EQ(nodes.front().r, nodes.back().r);
    EXPECT_EQ(nodes.front().z, nodes.back().z);
    const std::vector<double> l = lengths(nodes);
    const double wanted = firstSegment(1.5 * kPi, h, 0.25);
    // Graded at the join from both sides, as at every other corner.
    EXPECT_LE(l.front(), wanted * (1 + kRelative));
    EXPECT_LE(l.back(), wanted * (1 + kRelative));
    EXPECT_GT(l.front(), 0.5 * wanted);
    EXPECT_EQ(segmentCount(cut), segmentCount(ring, kLambda, 20));
}

TEST(Segmentation, CountsWithoutCuttingWhatTheCutMakes) {
    const Surface shapes[] = {validationHorn(3), validationHorn(0),
                              bodyOf(conicalHorn({12.5, 150, 12.5, 30, 3}, kMm)).surface};
    const SegmentOptions options[] = {{}, {.graded = false}, {.leastPerPiece = 4}, {.edgeFraction = 0.05, .growth = 1.1}};
    for (const Surface& shape : shapes)
        for (const SegmentOptions& o : options)
            for (const double perWavelength : {2.0, 10.0, 20.0, 61.5})
                EXPECT_EQ(static_cast<double>(segmentCount(segment(shape, kLambda, perWavelength, o))),
                          segmentCount(shape, kLambda, perWavelength, o));
}

TEST(Segmentation, CountsABodyFarTooLargeWithoutOverflow) {
    // An aperture of 1e12 wavelengths: some 1e14 segments, counted.
    const Surface huge = bodyOf(conicalHorn({1e12, 3e12, 1e10, 1e10, 1e9}, LengthScale{kLambda, "lambda"})).surface;
    const double count = segmentCount(huge, kLambda, 20);
    EXPECT_GT(count, 1e14);
    EXPECT_TRUE(std::isfinite(count));
}

TEST(Segmentation, EstimatesTwoUnknownsASegment) {
    EXPECT_EQ(estimatedUnknowns(0), 0);
    EXPECT_EQ(estimatedUnknowns(218), 436);
}

}  // namespace
