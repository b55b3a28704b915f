#pragma once
// The right-hand side of the integral equations for a known incident
// field, and the plane wave of the scattering problems.

#include <complex>
#include <functional>

#include <Eigen/Dense>

#include "fullwave/mesh.hpp"

namespace fullwave {

// The order m = +1 part of an incident field at a point (phi = 0): the
// field is this times e^{j phi} in cylindrical components; h is eta H.
struct ModalField {
    std::complex<double> er, ephi, ez;
    std::complex<double> hr, hphi, hz;
};

// <W, alpha E_inc + (1 - alpha) n x eta H_inc> for every test function:
// 2 pi int T(t) (...) dt along the segments, kRadiationPoints Gauss points
// per segment.
Eigen::VectorXcd testIncident(const Mesh& mesh, const std::function<ModalField(Point)>& field, double alpha);

// The plane wave E = x_hat exp(-j kappa z), eta H = y_hat exp(-j kappa z),
// travelling along +z, of unit amplitude: its m = +1 part is half of
// x_hat = rho_hat cos phi - phi_hat sin phi, i.e. (1/2, j/2, 0).
ModalField axialPlaneWave(Point at, double kappa);

}  // namespace fullwave
