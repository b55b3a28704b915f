#pragma once
// The Mie series of a perfectly conducting sphere, the reference the solver
// is held to (tests/fullwave/scattering_physics.cpp) and docs/fullwave.md
// quotes (docs/fullwave_figures.cpp).
//
// The series (Bohren & Huffman, Absorption and Scattering of Light by
// Small Particles, 1983, ch. 4) in the limit of a perfect conductor:
//     a_n = [x j_n(x)]' / [x h_n(x)]',   b_n = j_n(x) / h_n(x),
//     S1 = sum (2n + 1) / (n (n + 1)) (a_n pi_n + b_n tau_n),
//     S2 = sum (2n + 1) / (n (n + 1)) (a_n tau_n + b_n pi_n),
// for exp(-i omega t); this solver's exp(j omega t) takes the conjugate.
// For the incident field x_hat exp(-j k z) the scattered far field is
//     E_theta = cos phi conj(S2) / (j k),  E_phi = -sin phi conj(S1) / (j k)
// times exp(-j k r) / r. x + 4 x^(1/3) + 10 terms (Wiscombe's rule) carry
// the series to double precision; std::sph_bessel and std::sph_neumann
// give the functions.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fullwave/body.hpp"
#include "fullwave/far_field.hpp"

namespace mie {

using cd = std::complex<double>;

struct Amplitudes {
    cd s1, s2;  // conjugated: exp(j omega t)
};

inline Amplitudes amplitudes(double x, double theta) {
    const int terms = static_cast<int>(x + 4 * std::cbrt(x) + 10);
    const double mu = std::cos(theta);
    cd s1 = 0, s2 = 0;
    double piPrevious = 0, pi = 1;  // pi_0 and pi_1
    for (int n = 1; n <= terms; ++n) {
        const double jn = std::sph_bessel(n, x), jPrevious = std::sph_bessel(n - 1, x);
        const cd hn(jn, std::sph_neumann(n, x)), hPrevious(jPrevious, std::sph_neumann(n - 1, x));
        // [x f_n(x)]' = x f_{n-1}(x) - n f_n(x)
        const cd a = (x * jPrevious - n * jn) / (x * hPrevious - static_cast<double>(n) * hn);
        const cd b = jn / hn;
        const double tau = n * mu * pi - (n + 1) * piPrevious;
        const double weight = (2.0 * n + 1) / (n * (n + 1.0));
        s1 += weight * (a * pi + b * tau);
        s2 += weight * (a * tau + b * pi);
        const double piNext = ((2 * n + 1) * mu * pi - (n + 1) * piPrevious) / n;
        piPrevious = pi;
        pi = piNext;
    }
    return {std::conj(s1), std::conj(s2)};
}

// The sphere of radius 1 as a polygon from pole to pole with `pieces`
// equal arcs; the uniform cut then keeps every chord whole.
inline fullwave::Surface sphere(int pieces) {
    fullwave::Path path;
    for (int i = 0; i <= pieces; ++i) {
        const double t = std::numbers::pi * i / pieces;
        path.corners.push_back({i == 0 || i == pieces ? 0.0 : std::sin(t), std::cos(t)});
    }
    return {{path}};
}

struct Worst {
    double db = 0, degrees = 0;
};

// The worst level and phase difference of a solved far field (radius 1,
// wavenumber ka) from the series over the E plane (phi = 0: E_theta) and
// the H plane (phi = 90 deg: E_phi), every degree, where the series is
// above -20 dB of its peak.
inline Worst worstAgainstSeries(const fullwave::FarFieldInterpolant& field, double ka) {
    constexpr cd j{0, 1};
    constexpr double kDegree = std::numbers::pi / 180;
    std::vector<cd> solved, exact;
    for (int degree = 0; degree <= 180; ++degree) {
        const double theta = degree * kDegree;
        const fullwave::FarFieldComponents f = field.at(theta);
        const Amplitudes m = amplitudes(ka, theta);
        solved.push_back(2.0 * f.theta);
        exact.push_back(m.s2 / (j * ka));
        solved.push_back(2.0 * j * f.phi);
        exact.push_back(-m.s1 / (j * ka));
    }
    double peak = 0;
    for (const cd& e : exact) peak = std::max(peak, std::abs(e));
    Worst worst;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        if (std::abs(exact[i]) < 0.1 * peak) continue;
        worst.db = std::max(worst.db, std::abs(20 * std::log10(std::abs(solved[i] / exact[i]))));
        worst.degrees = std::max(worst.degrees, std::abs(std::arg(solved[i] / exact[i])) / kDegree);
    }
    return worst;
}

}  // namespace mie
