#include "fullwave/ring_integrals.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

#include "numerics/gauss_legendre.hpp"

namespace fullwave {
namespace {

constexpr double kPi = std::numbers::pi;

// The trapezoid's error exp(-N psi_s) below 1e-11 needs N psi_s >= 25.
constexpr double kTrapezoidDecay = 26;
// Points beyond kappa sqrt(rho rho') for the oscillation of exp(-j kappa R):
// as a function of psi it has harmonics up to about kappa sqrt(rho rho')
// (R = 2 sqrt(rho rho') sin(psi / 2) at worst), and past that they fall
// like Bessel functions beyond their turning point.
constexpr int kOscillationMargin = 12;
// Gauss points per graded interval: with the singularity a factor kGrading
// from the interval, the Bernstein ellipse parameter is about 3 and ten
// points give 3^-20 = 3e-10.
constexpr int kGradedPoints = 10;
constexpr int kLargestRule = 512;
constexpr double kSmallestSeparation = 1e-15;

}  // namespace

const numerics::Quadrature& gaussRule(int n) {
    // Each rule is built on first use, once, whichever thread asks.
    static std::array<numerics::Quadrature, kLargestRule + 1> rules;
    static std::array<std::once_flag, kLargestRule + 1> built;
    n = std::clamp(n, 1, kLargestRule);
    std::call_once(built[n], [n] { rules[n] = numerics::gaussLegendre(n); });
    return rules[n];
}

namespace {

// sin(pi j / n), j = 0..n/2, for the trapezoid's n points round the ring:
// sin(psi_j / 2) without a call per point. Built on first use, per n.
const std::vector<double>& halfSines(int n) {
    constexpr int kLargest = 4096;
    static std::array<std::vector<double>, kLargest / 2 + 1> tables;
    static std::array<std::once_flag, kLargest / 2 + 1> built;
    if (n > kLargest) {
        thread_local std::vector<double> large;
        large.resize(n / 2 + 1);
        for (int j = 0; j <= n / 2; ++j) large[j] = std::sin(kPi * j / n);
        return large;
    }
    std::call_once(built[n / 2], [n] {
        tables[n / 2].resize(n / 2 + 1);
        for (int j = 0; j <= n / 2; ++j) tables[n / 2][j] = std::sin(kPi * j / n);
    });
    return tables[n / 2];
}

struct Accumulator {
    double d2, s2, kappa;
    RingMoments sum{};

    // Adds weight times the integrands at psi, given sin(psi / 2).
    void add(double halfSine, double weight) {
        const double v = 2 * halfSine * halfSine;
        const double r = std::sqrt(d2 + s2 * halfSine * halfSine);
        const double phase = kappa * r;
        const std::complex<double> e = std::complex<double>(std::cos(phase), -std::sin(phase)) * (weight / r);
        const std::complex<double> g = e * std::complex<double>(1, phase) / (r * r);
        sum.e[0] += e;
        sum.g[0] += g;
        const std::complex<double> e1 = e * v, g1 = g * v;
        sum.e[1] += e1;
        sum.g[1] += g1;
        sum.e[2] += e1 * v;
        const std::complex<double> g2 = g1 * v;
        sum.g[2] += g2;
        sum.g[3] += g2 * v;
    }
};

}  // namespace

RingMoments ringMoments(Point observation, Point source, double kappa) {
    return ringMoments(observation.r, source.r, observation.r - source.r, observation.z - source.z, kappa);
}

RingMoments ringMoments(double rho, double rhoSource, double dr, double dz, double kappa) {
    const double product = rho * rhoSource;
    Accumulator acc{dr * dr + dz * dz, 4 * product, kappa};
    const double root = std::sqrt(product);
    const double singular =
        product > 0 ? std::max(2 * std::asinh(std::sqrt(acc.d2) / (2 * root)), kSmallestSeparation) : HUGE_VAL;
    const int oscillation = static_cast<int>(std::ceil(kappa * root)) + kOscillationMargin;

    if (singular >= kTrapezoidFrom) {
        // N points round the ring, N even; the integrand is even in psi, so
        // 0 and pi once and the rest twice, over [0, pi] half the sum.
        const int decay = singular == HUGE_VAL ? 0 : static_cast<int>(std::ceil(kTrapezoidDecay / singular));
        int n = std::max(oscillation, decay);
        n += n % 2;
        const double w = kPi / n;
        const std::vector<double>& sines = halfSines(n);
        acc.add(0, w);
        acc.add(1, w);
        for (int j = 1; j < n / 2; ++j) acc.add(sines[j], 2 * w);
        return acc.sum;
    }
    double lower = 0, upper = singular;
    for (;;) {
        const double width = upper - lower;
        const int n = kGradedPoints + static_cast<int>(std::ceil(kappa * root * width / 2));
        const numerics::Quadrature& q = gaussRule(n);
        for (std::size_t i = 0; i < q.t.size(); ++i) {
            const double psi = lower + width * q.t[i];
            acc.add(std::sin(psi / 2), width * q.w[i]);
        }
        if (upper >= kPi) break;
        lower = upper;
        upper = std::min(kPi, upper * kGrading);
        // A last sliver is folded into its neighbour.
        if (kPi - upper < (upper - lower) / 2) upper = kPi;
    }
    return acc.sum;
}

}  // namespace fullwave
