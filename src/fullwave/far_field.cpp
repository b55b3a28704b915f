/*
 * Builds the far field as a trigonometric interpolant. The constructor samples radiate at N = 2
 * degree_ + 1 equally spaced angles around the full circle and turns the samples into Fourier
 * coefficients by a direct O(N^2) transform; at() then sums those coefficients at any theta.
 */
#include "fullwave/far_field.hpp"

#include <cmath>
#include <numbers>

namespace fullwave {
namespace {

std::complex<double> horner(const std::vector<std::complex<double>>& c, int degree, double theta) {
    // sum_{l=-L}^{L} c_l e^{j l theta} = e^{-j L theta} sum_m c_{m-L} z^m.
    const std::complex<double> z = std::polar(1.0, theta);
    std::complex<double> sum = 0;
    // Horner runs from the last coefficient down, which gives sum_m c[m] z^m. The closing factor
    // shifts each power m back to l = m - degree.
    for (auto it = c.rbegin(); it != c.rend(); ++it) sum = sum * z + *it;
    return sum * std::polar(1.0, -degree * theta);
}

}  // namespace

FarFieldInterpolant::FarFieldInterpolant(std::span<const Currents> currents, double kappa) {
    bandwidth_ = kappa * enclosingRadius(currents);
    // This is the truncation order L. For example, a bandwidth of 30 gives ceil(30 + 3 × 3.107) =
    // 40, plus kBandMargin 12 makes 52, so n = 105 samples.
    degree_ = static_cast<int>(std::ceil(bandwidth_ + 3 * std::cbrt(bandwidth_))) + kBandMargin;
    const int n = 2 * degree_ + 1;
    std::vector<FarFieldComponents> samples(n);
    for (int i = 0; i < n; ++i) samples[i] = radiate(currents, kappa, 2 * std::numbers::pi * i / n);
    theta_.assign(n, 0.0);
    phi_.assign(n, 0.0);
    for (int m = 0; m < n; ++m) {
        const int l = m - degree_;
        std::complex<double> t = 0, p = 0;
        for (int i = 0; i < n; ++i) {
            // e^{-j l theta_i}, the index reduced first to keep its digits.
            const std::complex<double> w = std::polar(1.0 / n, -2 * std::numbers::pi * ((static_cast<long>(l) * i) % n) / n);
            t += w * samples[i].theta;
            p += w * samples[i].phi;
        }
        theta_[m] = t;
        phi_[m] = p;
    }
}

FarFieldComponents FarFieldInterpolant::at(double theta) const {
    return {horner(theta_, degree_, theta), horner(phi_, degree_, theta)};
}

}  // namespace fullwave
