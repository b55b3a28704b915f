#pragma once
// The field of m = +1 currents on the axis of the body.
//
// On the axis only the orders m = +-1 have a transverse field, and the
// order +1 field there is circularly polarised: E_t = E (x_hat + j y_hat),
// eta H_t = H (x_hat + j y_hat). With R = sqrt(rho'^2 + (z - z')^2) the
// same for the whole ring, the phi'-integrals are elementary:
//   E = -j kappa / 4 int exp(-j kappa R) / R (X_t rho_t' - j X_phi) dt'
//       + 1 / (4 j kappa) int (dX_t/dt' + j X_phi / rho') rho'
//         (1 + j kappa R) exp(-j kappa R) / R^3 dt',
//   H = -1/4 int (1 + j kappa R) exp(-j kappa R) / R^3
//       (-j X_t (rho_t' dz + z_t' rho') - X_phi dz) dt',   dz = z - z',
// X = rho' x as in radiation.hpp (E = -j kappa A + grad div A / (j kappa),
// eta H = curl A, A = int x G dS').
//
// Accuracy: Gauss-Legendre with kAxialPoints per segment, to 1e-8 for
// points at least a segment's length from every segment. Cost: one complex
// exponential per quadrature point.

#include <complex>
#include <span>

#include "fullwave/radiation.hpp"

namespace fullwave {

inline constexpr int kAxialPoints = 8;

struct AxialField {
    std::complex<double> e, h;
};

AxialField axialField(std::span<const Currents> currents, double kappa, double z);

}  // namespace fullwave
