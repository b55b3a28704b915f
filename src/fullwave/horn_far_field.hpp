#pragma once
// A y-polarised horn's far field as velmor-pattern reports it, from the
// solved m = +1 field.
//
// The y-polarised TE11 excitation is (e^{j phi} - e^{-j phi}) / 2j in its
// radial part and (e^{j phi} + e^{-j phi}) / 2 in its azimuthal part; the
// m = -1 half is the mirror image (phi -> -phi) of the m = +1 half with
// its sign changed, and so is its field. The physical far field is then
//     E = A(theta) sin phi theta_hat + B(theta) cos phi phi_hat,
//     A = 2j F_theta,  B = 2 F_phi,
// and relative to the on-axis co-polar field A(0) (where A(0) = B(0),
// i.e. F_phi(0) = j F_theta(0)):
//     P_E = F_theta / F_theta(0),  P_H = F_phi / (j F_theta(0)),
//     X = (P_E - P_H) / 2   (Ludwig-3 cross-polar field in the 45 deg plane).
// Directivity on the axis: 4 pi |E(0)|^2 / int |E|^2 dOmega
//     = 4 / int_0^pi (|P_E|^2 + |P_H|^2) sin theta dtheta.
//
// Cost: a direction is two interpolant sums (far_field.hpp); the
// directivity, computed once, a Gauss-Legendre rule of 2 L + 25 points in
// theta (the interpolant's 2 L + 1 and a margin of 24), exact to rounding for the band-limited integrand.

#include <complex>

#include "farfield/pattern.hpp"
#include "fullwave/far_field.hpp"

namespace fullwave {

class HornFarField final : public farfield::Pattern {
public:
    HornFarField() = default;
    explicit HornFarField(FarFieldInterpolant field);

    // theta in radians, 0 to pi: P_E, P_H and X.
    farfield::FarField at(double theta) const override;
    double directivityDb() const override { return directivityDb_; }
    // kappa R: the pattern's angular bandwidth, which sets the scans' steps.
    double scanScale() const override { return field_.bandwidth(); }
    // The power the m = +1 field radiates, pi int (|F_theta|^2 + |F_phi|^2)
    // sin theta dtheta (eta = 1): what the port's power balance compares.
    double radiatedPower() const { return radiatedPower_; }
    const FarFieldInterpolant& field() const { return field_; }

private:
    FarFieldInterpolant field_;
    std::complex<double> onAxis_;
    double directivityDb_ = 0;
    double radiatedPower_ = 0;
};

// pi int_0^pi (|F_theta|^2 + |F_phi|^2) sin theta dtheta for any m = +1 field.
double radiatedPower(const FarFieldInterpolant& field);

}  // namespace fullwave
