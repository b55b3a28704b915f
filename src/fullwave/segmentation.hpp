#pragma once
// The generating curve cut into straight segments, the support of the
// moment method's basis and test functions.
//
// Each straight piece of a path (corner to corner) is cut on its own, so
// every corner is a node. A piece gets segments no longer than
// h = wavelength / perWavelength, and never fewer than leastPerPiece.
// Graded, the cut is finer towards an end where the current varies fast:
//  - a free edge, where J_phi grows like d^(-1/2) and J_t vanishes like
//    d^(1/2), d the distance to the edge;
//  - a corner that the air wraps round, its angle beta (as seen from the
//    air) above pi, where the currents behave like d^(nu - 1),
//    nu = pi / beta (Meixner's edge condition; a free edge is beta = 2 pi,
//    nu = 1/2).
// Corners the air sees under beta <= pi (the metal's re-entrant corners)
// have currents that vanish or stay smooth and are not graded; nor are
// poles. At a graded end the first segment is
//     first = h edgeFraction^(2 (1 - nu)),
// edgeFraction h at a free edge, nearer h as the corner flattens, and the
// segments grow away from it by at most `growth` each until they reach h.
//
// The cut follows from a wanted segment length along the piece,
//     s(x) = min(h, s_start + c x, s_end + c (length - x)),   c = ln(growth),
// a ramp only at a graded end: the piece gets n = max(leastPerPiece,
// ceil(F)) segments, F = integral of dx / s(x), and the nodes equidistribute
// F. On a ramp this makes the segments a geometric sequence of ratio
// growth^(F/n) <= growth; s_start = first ln(growth) / (growth - 1) makes the
// first segment exactly `first` when n = F. Uniform (no graded end): n equal
// segments. Closed forms throughout (logarithms on the ramps, their
// inverses for the nodes): O(1) per piece and per node.

#include <cstddef>
#include <vector>

#include "fullwave/body.hpp"

namespace fullwave {

// Twelve segments a wavelength: doubling it moves no figure of the
// validation horn by more than the self-convergence test allows
// (tests/fullwave/convergence_physics.cpp), with a margin: the E-plane
// phase centre, the closest, by 0.007 of the 0.01 wavelengths allowed.
// Ten passes too (0.008), eight does not.
inline constexpr double kDefaultPerWavelength = 12;

struct SegmentOptions {
    int leastPerPiece = 2;      // at least 1; 2 gives every piece a node inside it
    bool graded = true;
    double edgeFraction = 0.25; // the first segment at a free edge, in units of h; in (0, 1]
    double growth = 1.5;        // the largest ratio of neighbouring graded segments; above 1
};

// Nodes per path, in the path's order: consecutive nodes bound a segment,
// the path's corners are among them (exactly), its ends are its first and
// last node. A closed loop's last node repeats its first.
struct Segmented {
    std::vector<std::vector<Point>> nodes;
};

// How many segments `segment` cuts, without cutting: a double, so that a
// body far too large for the solver is counted without overflow and
// refused (problem_size.hpp) before any node is made.
// Contract: wavelength and perWavelength finite and above zero; every path
// of at least two corners, consecutive corners distinct.
double segmentCount(const Surface& surface, double wavelength, double perWavelength,
                    const SegmentOptions& options = {});

// Contract: as segmentCount's, whose result must fit in memory.
Segmented segment(const Surface& surface, double wavelength, double perWavelength,
                  const SegmentOptions& options = {});

std::size_t segmentCount(const Segmented& segmented);

// The solver's unknowns for a cut of this many segments, roughly: a
// current along the curve and one round the axis for each node, less the
// conventions at poles and free edges. Kept beside the cut so that the
// solver's exact count can replace it.
constexpr double estimatedUnknowns(double segments) { return 2 * segments; }

}  // namespace fullwave
