#pragma once
// Feed patterns whose reflector efficiencies have closed forms, as the
// efficiency routine reads any pattern: through farfield::Pattern.

#include <cmath>
#include <complex>
#include <numbers>

#include "farfield/pattern.hpp"

namespace feed {

inline constexpr double kPi = std::numbers::pi;

// The directivity is no part of the efficiencies.
class TestPattern : public farfield::Pattern {
public:
    double directivityDb() const override { return 0; }
};

inline farfield::FarField fields(std::complex<double> a, std::complex<double> b) { return {a, b, (a - b) / 2.0}; }

// A = cos^p theta, B = cos^q theta in front of the aperture plane, nothing
// behind: a trigonometric polynomial of degree p or q in theta.
class CosinePower final : public TestPattern {
public:
    CosinePower(int p, int q) : p_(p), q_(q) {}
    farfield::FarField at(double theta) const override {
        if (theta > kPi / 2) return fields(0, 0);
        return fields(std::pow(std::cos(theta), p_), std::pow(std::cos(theta), q_));
    }
    double scanScale() const override { return p_ > q_ ? p_ : q_; }

private:
    int p_, q_;
};

// A = B = sec^2(theta/2) out to the rim and nothing beyond it: the feed
// that lights a paraboloid's aperture uniformly.
class UniformIllumination final : public TestPattern {
public:
    explicit UniformIllumination(double rim) : rim_(rim) {}
    farfield::FarField at(double theta) const override {
        if (theta > rim_) return fields(0, 0);
        const double c = std::cos(theta / 2);
        return fields(1 / (c * c), 1 / (c * c));
    }
    double scanScale() const override { return 1; }

private:
    double rim_;
};

// A = B = (1 + cos theta) exp(j 2pi d (1 - cos theta)): a Huygens source d
// wavelengths behind the aperture centre, whose phase centre is d exactly.
// |CO| tan(theta/2) dtheta = d(1 - cos theta), which makes eta_phi a sinc^2.
class DisplacedHuygensSource final : public TestPattern {
public:
    explicit DisplacedHuygensSource(double d) : d_(d) {}
    farfield::FarField at(double theta) const override {
        const double x = 2 * std::sin(theta / 2) * std::sin(theta / 2);
        const std::complex<double> field = (2 - x) * std::polar(1.0, 2 * kPi * d_ * x);
        return fields(field, field);
    }
    double scanScale() const override { return 1 + 2 * kPi * std::abs(d_); }

private:
    double d_;
};

}  // namespace feed
