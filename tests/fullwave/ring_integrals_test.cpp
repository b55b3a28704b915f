// The ring moments against a slow reference: the same integrals in the
// variable tau, psi = psi_w sinh(tau), which spreads the peak of width
// psi_w = d / sqrt(rho rho') over many points, by a composite
// Gauss-Legendre rule of thousands of points; and the static moment
// against the complete elliptic integral.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "fullwave/ring_integrals.hpp"
#include "slow_ring_moments.hpp"

namespace {

using fullwave::Point;
using fullwave::RingMoments;
using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;

struct Case {
    const char* name;
    Point p, q;
    double kappa;
};

// Lengths in wavelengths of about 1; kappa 2 pi unless said.
const Case kCases[] = {
    {"far apart in z", {0.4, 0.0}, {0.3, 2.0}, 2 * kPi},
    {"far, large rings", {3.0, 0.0}, {2.5, 1.0}, 2 * kPi},
    {"a tenth of the radius apart", {0.5, 0.0}, {0.5, 0.05}, 2 * kPi},
    {"near, across a wall", {1.0, 0.0}, {1.03, 0.01}, 2 * kPi},
    {"near, d / rho = 1e-3", {0.5, 0.0}, {0.5005, 0.0}, 2 * kPi},
    {"near, d / rho = 1e-6", {0.5, 0.0}, {0.5, 5e-7}, 2 * kPi},
    {"near, d / rho = 1e-10", {0.5, 0.0}, {0.5, 5e-11}, 2 * kPi},
    {"near, large ring", {4.0, 0.0}, {4.0, 1e-3}, 2 * kPi},
    {"observation on the axis", {0.0, 0.3}, {0.4, 0.0}, 2 * kPi},
    {"source on the axis", {0.2, 0.0}, {0.0, 0.1}, 2 * kPi},
    {"near the axis", {1e-4, 0.0}, {2e-4, 1e-4}, 2 * kPi},
    {"static", {0.5, 0.0}, {0.45, 0.02}, 0.0},
};

TEST(RingMoments, AgreeWithTheSlowReference) {
    for (const Case& c : kCases) {
        const RingMoments fast = fullwave::ringMoments(c.p, c.q, c.kappa);
        const RingMoments slow = slowRingMoments(c.p, c.q, c.kappa);
        // Relative to the family's largest moment, which sets the scale the
        // operators add them at.
        double eScale = 0, gScale = 0;
        for (const cd& e : slow.e) eScale = std::max(eScale, std::abs(e));
        for (const cd& g : slow.g) gScale = std::max(gScale, std::abs(g));
        for (int k = 0; k < 3; ++k) EXPECT_LT(std::abs(fast.e[k] - slow.e[k]), 1e-9 * eScale) << c.name << " e" << k;
        for (int k = 0; k < 4; ++k) EXPECT_LT(std::abs(fast.g[k] - slow.g[k]), 1e-9 * gScale) << c.name << " g" << k;
    }
}

TEST(RingMoments, StaticPartIsTheCompleteEllipticIntegral) {
    // int_0^pi dpsi / R = 2 K(m) / sqrt(A), A = (rho + rho')^2 + dz^2,
    // m = 4 rho rho' / A; std::comp_ellint_1 takes the modulus sqrt(m),
    // which loses the complementary modulus, and with it K, when d / rho
    // falls much below 1e-4: the pairs stay above.
    const Point pairs[][2] = {{{0.5, 0}, {0.45, 0.02}}, {{1, 0}, {1, 1e-3}}, {{0.3, 0}, {2, 1}}, {{2, 0}, {2, 1e-3}}};
    for (const auto& pq : pairs) {
        const Point p = pq[0], q = pq[1];
        const double a = (p.r + q.r) * (p.r + q.r) + (p.z - q.z) * (p.z - q.z);
        const double exact = 2 * std::comp_ellint_1(std::sqrt(4 * p.r * q.r / a)) / std::sqrt(a);
        const RingMoments m = fullwave::ringMoments(p, q, 0);
        EXPECT_NEAR(m.e[0].real(), exact, 1e-9 * exact) << p.r << " " << q.z;
        EXPECT_EQ(m.e[0].imag(), 0.0);
    }
}

TEST(RingMoments, AreSymmetricInTheTwoPoints) {
    // The fill computes each pair once and uses it both ways.
    for (const Case& c : kCases) {
        const RingMoments a = fullwave::ringMoments(c.p, c.q, c.kappa);
        const RingMoments b = fullwave::ringMoments(c.q, c.p, c.kappa);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(a.e[k], b.e[k]) << c.name;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(a.g[k], b.g[k]) << c.name;
    }
}

}  // namespace
