#pragma once
// The modal Green's functions of a body of revolution: the free-space
// kernels integrated round the ring of source points at (rho', z') as seen
// from the observation point (rho, z), phi = 0.
//
// With psi = phi' - phi, v = 1 - cos psi = 2 sin^2(psi / 2) and
//     R^2 = d^2 + 4 rho rho' sin^2(psi / 2),   d^2 = (rho - rho')^2 + (z - z')^2,
// (R written so, it keeps its digits when the points nearly meet) this
// gives, for k = 0, 1, 2 and 0..3,
//     e[k] = int_0^pi exp(-j kappa R) / R            v^k dpsi,
//     g[k] = int_0^pi (1 + j kappa R) exp(-j kappa R) / R^3  v^k dpsi,
// kappa the wavenumber. The integrands are even in psi, so the whole ring
// is twice these. The electric operator needs e (its cos(n psi) moments,
// n = 0, 1, 2, are combinations of them); the magnetic operator, whose
// kernel is the gradient of the Green's function, needs g. Powers of v
// rather than of cos psi: the magnetic operator's geometric factors vanish
// at the singular point, and written in v they multiply g[0] by a factor
// that is itself small instead of cancelling large terms.
//
// The rule follows the nearest singularity of R^{-1} in complex psi, at
// +-j psi_s with psi_s = 2 asinh(d / (2 sqrt(rho rho'))):
//   - psi_s >= kTrapezoidFrom: the periodic trapezoid rule over the whole
//     ring, which converges like exp(-N psi_s) (Trefethen & Weideman,
//     SIAM Review 56, 2014), with N also at least kappa sqrt(rho rho')
//     plus kOscillationMargin (12) for the phase's oscillation;
//   - closer: Gauss-Legendre on [0, psi_s] and on intervals growing by
//     kGrading up to pi (geometric grading, Schwab's hp rule for a point
//     singularity): the peak of width psi_s is resolved however small d is.
// Accuracy: relative 1e-9 or better of the largest term for d / rho down
// to 1e-12, checked against brute-force quadrature and, for the static
// part, the complete elliptic integral (tests/fullwave/ring_integrals_test).
// Cost: 15 to 60 kernel evaluations (one sincos, one sqrt each) for most
// pairs, about 10 more per factor 4 that d / rho falls below 1.
// Edges: rho or rho' = 0 (a point on the axis) needs no rule: R is
// constant and the trapezoid's few points are exact. d = 0 with
// rho rho' > 0 is the singularity itself; callers never ask for it.

#include <complex>

#include "fullwave/body.hpp"
#include "numerics/gauss_legendre.hpp"

namespace fullwave {

struct RingMoments {
    std::complex<double> e[3];
    std::complex<double> g[4];
};

inline constexpr double kTrapezoidFrom = 0.5;
inline constexpr double kGrading = 4;

RingMoments ringMoments(Point observation, Point source, double kappa);

// The same with the separation in the (rho, z) plane given: dr = rho - rho',
// dz = z - z', for points so close that their coordinates no longer carry
// it. A separation of zero is taken as 1e-15 of the radius: the caller's
// rules never ask for it, and it must not hang.
RingMoments ringMoments(double rho, double rhoSource, double dr, double dz, double kappa);

// The n-point Gauss-Legendre rule on [0, 1] (1 <= n <= 512), built on
// first use and kept: the solver's rules all come from here.
const numerics::Quadrature& gaussRule(int n);

}  // namespace fullwave
