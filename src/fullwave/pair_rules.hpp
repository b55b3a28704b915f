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
// What is left, x^a log x and log y at the ends, is smoothed by x = s^3
// (and y = r^4 on a segment's own diagonal) before Gauss-Legendre: the
// integrands become s^5 log s and r^3 log r, whose Gauss errors fall like
// the order to the powers -12 and -8.
//   - self:     the diagonal split into triangles v < u and u < v, Duffy
//               from the corner at the pole end (or u = v = 0);
//   - touching: Duffy from the shared corner;
//   - near, middle, far, distant: tensor Gauss rules of PairOrders'
//     nearOrder, middleOrder, farOrder and distantOrder, for segments
//     closer than kNearDistance, kMiddleDistance and kFarDistance lengths
//     of the longer, and beyond.
// Accuracy on the model singularities: 2.4e-5 for the diagonal logarithm at
// the default singular order 5 (docs/fullwave-figures), 5e-6 and better for
// the corners; tests/fullwave/pair_rules_test holds the rules near the axis,
// at the pole's raised orders. The matrix entries then move by less than
// the discretisation's own error (the self-convergence test). Cost: self and
// touching 2 n^2 points, the others n^2; the rules are built once and
// shared.

#include <vector>

#include "fullwave/mesh.hpp"

namespace fullwave {

struct PairPoint {
    double u, v, w;  // weights sum to 1, the area of the square
    // Near a singular corner u and v lose the digits of the points'
    // separation, which the rule knows exactly: for `self`, du = u - v;
    // for `touching`, du and dv are u and v measured from the shared
    // corner (signed). Zero for the other rules.
    double du, dv;
};

enum class PairKind { self, touching, near, middle, far, distant };

struct PairRule {
    PairKind kind;
    std::vector<PairPoint> points;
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

// Self and touching pairs of a segment that comes closer to the axis than
// kNearAxis of its length add kPoleExtraOrder to their order: there the
// electric operator's charge term (T / rho)(T' / rho') E_1 is largest, and
// at the default order it would be the matrix's least accurate entry (1e-3
// of the largest entry, against 1e-4 elsewhere).
inline constexpr double kNearAxis = 3;
inline constexpr int kPoleExtraOrder = 3;

// The rule for the test segment p and the source segment q; same when they
// are one segment. The returned rule lives as long as the program.
const PairRule& pairRule(const Element& p, const Element& q, bool same, const PairOrders& orders = {});

// The smallest distance between two segments.
double segmentDistance(const Element& p, const Element& q);

}  // namespace fullwave
