#include "fullwave/horn_far_field.hpp"

#include <cmath>
#include <numbers>

#include "fullwave/ring_integrals.hpp"

namespace fullwave {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::complex<double> j{0, 1};

// Points of the theta rule beyond the interpolant's 2 L + 1.
constexpr int kPowerRuleMargin = 24;

template <class Integrand>
double overTheta(const FarFieldInterpolant& field, const Integrand& integrand) {
    const numerics::Quadrature& q = gaussRule(field.samples() + kPowerRuleMargin);
    double sum = 0;
    for (std::size_t i = 0; i < q.t.size(); ++i) {
        const double theta = kPi * q.t[i];
        sum += q.w[i] * integrand(theta) * std::sin(theta);
    }
    return kPi * sum;
}

}  // namespace

double radiatedPower(const FarFieldInterpolant& field) {
    return kPi * overTheta(field, [&](double theta) {
               const FarFieldComponents f = field.at(theta);
               return std::norm(f.theta) + std::norm(f.phi);
           });
}

HornFarField::HornFarField(FarFieldInterpolant field) : field_(std::move(field)) {
    onAxis_ = field_.at(0).theta;
    radiatedPower_ = fullwave::radiatedPower(field_);
    directivityDb_ = 10 * std::log10(4 * std::norm(onAxis_) / (radiatedPower_ / kPi));
}

farfield::FarField HornFarField::at(double theta) const {
    // On the axis the field is one vector whatever phi, so A(0) = B(0): the
    // two interpolants' roundings must not make a cross-polar field there.
    if (theta == 0) return {1.0, 1.0, 0.0};
    const FarFieldComponents f = field_.at(theta);
    const std::complex<double> e = f.theta / onAxis_, h = f.phi / (j * onAxis_);
    return {e, h, (e - h) / 2.0};
}

}  // namespace fullwave
