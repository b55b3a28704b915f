#pragma once
// The far field of currents of order m = 1 on a body of revolution.
//
// For x = eta J = (x_t t_hat + x_phi phi_hat) e^{j phi} the field far away
// is (F_theta theta_hat + F_phi phi_hat) e^{j phi} exp(-j kappa r) / r with
//   F_theta = -j kappa / 4 int exp(j kappa z' cos theta)
//             [X_t (cos theta rho_t' (J0 - J2) - 2 j sin theta z_t' J1)
//              - j X_phi cos theta (J0 + J2)] dt',
//   F_phi   = -j kappa / 4 int exp(j kappa z' cos theta)
//             [j X_t rho_t' (J0 + J2) + X_phi (J0 - J2)] dt',
// X = rho' x (the triangles' sum), the Bessel functions of
// kappa rho' sin theta: the phi'-integrals of exp(j kappa r_hat . r') done
// in closed form. Phases are referred to the origin.
//
// Cost: three Bessel functions and one sincos per quadrature point and
// direction; kRadiationPoints Gauss points per segment, which for segments
// up to a tenth of a wavelength integrates the phase to 1e-10.

#include <complex>
#include <span>
#include <vector>

#include <Eigen/Dense>

#include "fullwave/mesh.hpp"

namespace fullwave {

inline constexpr int kRadiationPoints = 6;

// Currents on one mesh: the mesh and its coefficients, indexed by the
// mesh's unknowns (numbered from 0).
struct Currents {
    const Mesh* mesh;
    const Eigen::VectorXcd* x;
};

struct FarFieldComponents {
    std::complex<double> theta, phi;
};

// The far field in the direction theta (radians, any real value: theta
// beyond pi is the same cut continued through the other side), of the sum
// of the currents.
FarFieldComponents radiate(std::span<const Currents> currents, double kappa, double theta);

// The largest distance from the origin of any node: the far field is
// band-limited in theta to about kappa times it.
double enclosingRadius(std::span<const Currents> currents);

}  // namespace fullwave
