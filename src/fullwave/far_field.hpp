#pragma once
// The far field of solved currents as a function of theta, cheap to
// evaluate anywhere: a trigonometric interpolant of exact samples.
//
// Currents inside a sphere of radius R about the origin radiate a field
// whose cut phi = const, continued through the axis (theta beyond pi is
// the opposite half-plane), is a periodic function of theta with Fourier
// coefficients j^l J_l(kappa R')-like, R' <= R: negligible beyond
// l = kappa R + 3 (kappa R)^(1/3) + kBandMargin (J_l(x) falls like
// exp(-(l - x)^1.5 ...) past its turning point). Sampling N = 2L + 1
// equally spaced directions on the full circle and taking their discrete
// Fourier transform therefore interpolates the field to 1e-10 of its peak
// (tests/fullwave/far_field_test checks it against direct evaluation).
//
// Cost: N direct evaluations to build (radiation.hpp), O(N^2) for the
// transform; each direction then costs one Horner sum of N terms
// (a microsecond for the validation horn, N = 101).

#include <complex>
#include <span>
#include <vector>

#include "fullwave/radiation.hpp"

namespace fullwave {

inline constexpr int kBandMargin = 12;

class FarFieldInterpolant {
public:
    FarFieldInterpolant() = default;
    FarFieldInterpolant(std::span<const Currents> currents, double kappa);

    // F_theta and F_phi of the m = +1 field at theta (radians).
    FarFieldComponents at(double theta) const;

    // kappa R, the field's angular bandwidth.
    double bandwidth() const { return bandwidth_; }
    int samples() const { return static_cast<int>(theta_.size()); }

private:
    double bandwidth_ = 0;
    int degree_ = 0;
    std::vector<std::complex<double>> theta_, phi_;  // coefficients of e^{j l theta}, l = -L..L
};

}  // namespace fullwave
