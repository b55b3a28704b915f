// The uniform cut: segment counts per straight piece, corners as nodes,
// closed loops kept closed.

#include <gtest/gtest.h>

#include <cmath>

#include "fullwave/segmentation.hpp"

namespace {

using fullwave::Path;
using fullwave::Point;

struct Case {
    const char* name;
    Path path;
    double wavelength, perWavelength;
    int segments;
};

const Case kCases[] = {
    // 1 long at 10 per unit: 10 segments.
    {"one piece", {{{0, 0}, {0, 1}}}, 1, 10, 10},
    // 1.05 long: the 11th segment is needed, none shorter than a tenth.
    {"rounds up", {{{0, 0}, {1.05, 0}}}, 1, 10, 11},
    // Each piece is cut on its own: 3 + 1 (a piece shorter than a segment).
    {"corners kept", {{{0, 0}, {0.3, 0}, {0.3, 0.05}}}, 1, 10, 4},
    {"closed loop", {{{1, 0}, {2, 0}, {2, 1}, {1, 0}}}, 1, 4, 4 + 4 + 6},
    {"density scales with the wavelength", {{{0, 0}, {0, 1}}}, 0.5, 10, 20},
};

TEST(Segmentation, CountsPerStraightPiece) {
    for (const Case& c : kCases) {
        const fullwave::Segmented cut = fullwave::segment({{c.path}}, c.wavelength, c.perWavelength);
        EXPECT_EQ(fullwave::segmentCount(cut), c.segments) << c.name;
        ASSERT_EQ(cut.nodes.size(), 1u);
        // No segment longer than the density allows.
        const auto& nodes = cut.nodes[0];
        for (std::size_t i = 1; i < nodes.size(); ++i)
            EXPECT_LE(std::hypot(nodes[i].r - nodes[i - 1].r, nodes[i].z - nodes[i - 1].z),
                      c.wavelength / c.perWavelength * (1 + 1e-12))
                << c.name;
    }
}

TEST(Segmentation, EveryCornerIsANodeExactly) {
    const Path path{{{0, 0}, {0.33, 0.1}, {0.7, -0.2}, {0.7, 0}}};
    const fullwave::Segmented cut = fullwave::segment({{path}}, 1, 7);
    std::size_t found = 0;
    for (const Point& corner : path.corners)
        for (const Point& node : cut.nodes[0])
            if (node.r == corner.r && node.z == corner.z) ++found;
    EXPECT_EQ(found, path.corners.size());
    EXPECT_EQ(cut.nodes[0].front().r, 0.0);
    EXPECT_EQ(cut.nodes[0].back().z, 0.0);
}

}  // namespace
