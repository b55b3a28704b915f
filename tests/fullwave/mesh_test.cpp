// The basis on a cut curve: which nodes carry which unknowns at poles,
// free edges and in closed loops, and the segments' tangents.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fullwave/mesh.hpp"

namespace {

using fullwave::Point;

struct Case {
    const char* name;
    std::vector<Point> nodes;
    int tUnknowns, phiUnknowns;
};

const Case kCases[] = {
    // Pole to pole, 4 segments: 3 interior nodes carry both.
    {"pole to pole", {{0, 1}, {0.7, 0.7}, {1, 0}, {0.7, -0.7}, {0, -1}}, 3, 3},
    // Pole to free edge: the edge carries a phi-current, not a t-current.
    {"pole to edge", {{0, 0}, {1, 0}, {1, 1}, {2, 2}}, 2, 3},
    // Edge to edge, a band: phi at both edges.
    {"edge to edge", {{1, 0}, {1, 1}, {1, 2}}, 1, 3},
    // A loop of 4 nodes (5 with the repeat): every node both.
    {"closed loop", {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 4, 4},
};

TEST(Mesh, UnknownsAtPolesEdgesAndLoops) {
    for (const Case& c : kCases) {
        const fullwave::Mesh mesh = fullwave::buildMesh({{c.nodes}}, 7);
        int t = 0, phi = 0;
        std::set<int> seen;
        for (const fullwave::BasisNode& node : mesh.nodes) {
            if (node.t >= 0) ++t, seen.insert(node.t);
            if (node.phi >= 0) ++phi, seen.insert(node.phi);
        }
        EXPECT_EQ(t, c.tUnknowns) << c.name;
        EXPECT_EQ(phi, c.phiUnknowns) << c.name;
        EXPECT_EQ(mesh.unknowns, t + phi) << c.name;
        // Numbered densely from the first index given.
        EXPECT_EQ(*seen.begin(), 7) << c.name;
        EXPECT_EQ(*seen.rbegin(), 7 + mesh.unknowns - 1) << c.name;
        EXPECT_EQ(mesh.elements.size(), c.nodes.size() - 1) << c.name;
    }
}

TEST(Mesh, ElementsShareTheirNodesUnknowns) {
    const fullwave::Mesh mesh = fullwave::buildMesh({{{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}}});
    for (std::size_t i = 0; i < mesh.elements.size(); ++i) {
        const fullwave::Element& e = mesh.elements[i];
        const fullwave::Element& next = mesh.elements[(i + 1) % mesh.elements.size()];
        EXPECT_EQ(e.t[1], next.t[0]);
        EXPECT_EQ(e.phi[1], next.phi[0]);
    }
}

TEST(Mesh, TangentPointsAlongThePath) {
    const fullwave::Mesh mesh = fullwave::buildMesh({{{{0, 0}, {3, 4}}}});
    const fullwave::Element& e = mesh.elements[0];
    EXPECT_DOUBLE_EQ(e.length, 5);
    EXPECT_DOUBLE_EQ(e.tr, 0.6);
    EXPECT_DOUBLE_EQ(e.tz, 0.8);
    // A pole at a (nothing) and a free edge at b (a phi half-triangle only).
    EXPECT_EQ(e.t[0], -1);
    EXPECT_EQ(e.t[1], -1);
    EXPECT_EQ(e.phi[0], -1);
    EXPECT_EQ(e.phi[1], 0);
}

}  // namespace
