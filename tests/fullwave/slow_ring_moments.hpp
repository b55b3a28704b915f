#pragma once
// The ring moments by brute force, the reference for fullwave::ringMoments
// (tests/fullwave/ring_integrals_test.cpp, docs/fullwave_figures.cpp): the
// same integrals over the ring's angle psi in the variable tau,
// psi = w sinh(tau), which spreads the peak of width w = d / sqrt(rho rho')
// over many points, by 400 panels of 20 Gauss-Legendre points: the peak
// is resolved however narrow it is, at 8,000 kernel evaluations a pair.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

#include "fullwave/ring_integrals.hpp"
#include "numerics/gauss_legendre.hpp"

inline fullwave::RingMoments slowRingMoments(fullwave::Point p, fullwave::Point q, double kappa) {
    using cd = std::complex<double>;
    const double d2 = (p.r - q.r) * (p.r - q.r) + (p.z - q.z) * (p.z - q.z);
    const double s2 = 4 * p.r * q.r;
    const double width = s2 > 0 ? std::max(std::sqrt(d2 / (p.r * q.r)), 1e-300) : 1.0;
    const double end = std::asinh(std::numbers::pi / width);
    constexpr int kPanels = 400;
    const numerics::Quadrature g = numerics::gaussLegendre(20);
    fullwave::RingMoments m{};
    for (int panel = 0; panel < kPanels; ++panel) {
        for (std::size_t i = 0; i < g.t.size(); ++i) {
            const double tau = end * (panel + g.t[i]) / kPanels;
            const double psi = width * std::sinh(tau);
            const double w = end / kPanels * g.w[i] * width * std::cosh(tau);
            const double half = std::sin(psi / 2), v = 2 * half * half;
            const double r = std::sqrt(d2 + s2 * half * half);
            const cd e = std::exp(cd(0, -kappa * r)) / r;
            const cd gr = e * cd(1, kappa * r) / (r * r);
            for (int k = 0; k < 3; ++k) m.e[k] += w * e * std::pow(v, k);
            for (int k = 0; k < 4; ++k) m.g[k] += w * gr * std::pow(v, k);
        }
    }
    return m;
}
