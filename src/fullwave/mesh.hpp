#pragma once
// The segments of a cut curve and the basis functions that live on them.
//
// On a surface of revolution the current of azimuthal order m = 1 is
//     J = (J_t(t) t_hat + J_phi(t) phi_hat) e^{j phi},
// t the arc length along the generating curve. Both components are
// expanded in triangles T_i(t) (1 at node i, 0 at its neighbours) divided
// by the radius:
//     J_t = sum x_i T_i(t) / rho(t),    J_phi = sum y_i T_i(t) / rho(t).
// The 1/rho makes rho J_t piecewise linear, so the surface divergence
// (d(rho J_t)/dt + j J_phi) / rho has no derivative of 1/rho in it, and
// the surface element rho dt dphi cancels the 1/rho of both basis and test
// function. Ends of a path:
//   - a pole (r = 0): no triangle. T rises linearly from 0, so T / rho is a
//     constant on the pole's segment: the finite, non-zero current that
//     m = 1 has on the axis;
//   - a free edge (r > 0): the t-current must vanish (no triangle), the
//     phi-current need not (a half triangle);
//   - a closed loop: every node has both, the first wrapping round.

#include <array>
#include <vector>

#include "fullwave/segmentation.hpp"

namespace fullwave {

// One straight segment from a to b.
struct Element {
    Point a, b;
    double length;
    double tr, tz;  // unit tangent (dr/dt, dz/dt); the normal into the air is (-tz, tr)
    // Unknowns of the triangles over this element: [0] the triangle of node
    // a (1 - u over the element), [1] that of node b (u); -1 where none.
    std::array<int, 2> t;
    std::array<int, 2> phi;
};

// A node that carries unknowns, with their indices (-1 where none).
struct BasisNode {
    Point at;
    int t;
    int phi;
};

struct Mesh {
    std::vector<Element> elements;
    std::vector<BasisNode> nodes;
    int unknowns = 0;
};

// The elements and basis functions of a cut, unknowns numbered from
// `firstUnknown` on, path by path and node by node (t before phi).
Mesh buildMesh(const Segmented& cut, int firstUnknown = 0);

}  // namespace fullwave
