#pragma once
// Quadrature over a pair of segments, [0, 1]^2 in the local parameters u
// (test segment) and v (source segment), for kernels that are singular
// where the segments meet.
//
// After the ring integral the kernels behave like
//   - log|t - t'| / rho near the diagonal of a segment with itself;
//   - log d, or the magnetic operator's (t . delta)(n . t') / R^3 ~ 1/d
//     (homogeneous of degree -1), near a node that two segments share;
//   - 1 / max(rho, rho') at a pole, where the log's coefficient 1/rho grows.
// Duffy's transformation (SIAM J. Numer. Anal. 19, 1982) turns each of these
// into an integrable end-point singularity: the square is cut into two
// triangles along the diagonal from the singular corner, and (x, x y) maps
// [0, 1]^2 onto each with Jacobian x, which cancels the degree -1 part.
// What is left, x^a log x and log y at the ends, is smoothed by x = s^2
// (and y = r^2 on a segment's own diagonal) before Gauss-Legendre.
//   - self:     the diagonal split into triangles v < u and u < v, Duffy
//               from the corner at the pole end (or u = v = 0);
//   - touching: Duffy from the shared corner;
//   - near:     a tensor Gauss rule of kNearOrder, for segments closer
//               than their length;
//   - far:      a tensor Gauss rule of kFarOrder.
// Accuracy: relative 1e-6 or better on the matrix entries at the default
// orders (tests/fullwave/pair_rules_test compares with rules of twice the
// order). Cost: self and touching 2 n^2 points, near and far n^2; the
// rules are built once and shared.

#include <vector>

#include "fullwave/mesh.hpp"

namespace fullwave {

struct PairPoint {
    double u, v, w;  // weights sum to 1, the area of the square
};

struct PairOrders {
    int singular = 5;  // per direction, in each Duffy triangle
    int nearOrder = 6;
    int middleOrder = 4;
    int farOrder = 3;
    int distantOrder = 2;
};

// Segments closer than this many lengths of the longer use the near rule,
// closer than kMiddleDistance the middle rule, closer than kFarDistance the
// far rule, and the distant rule beyond.
inline constexpr double kNearDistance = 1;
inline constexpr double kMiddleDistance = 3;
inline constexpr double kFarDistance = 8;

// The rule for the test segment p and the source segment q; same when they
// are one segment. The returned rule lives as long as the program.
const std::vector<PairPoint>& pairRule(const Element& p, const Element& q, bool same,
                                       const PairOrders& orders = {});

// The smallest distance between two segments.
double segmentDistance(const Element& p, const Element& q);

}  // namespace fullwave
