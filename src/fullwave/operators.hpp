#pragma once
// The moment-method matrices of the integral equations at azimuthal order
// m = 1, Galerkin-tested with the basis functions of mesh.hpp, unknowns
// x = eta J (volts per metre, eta the wave impedance of free space).
//
// Electric-field equation (EFIE), the tangential field of the currents
// cancelling the incident one, in mixed-potential form:
//     Z_E = j kappa int int [ W . J' - (div W)(div' J') / kappa^2 ] G dS dS',
//     G = exp(-j kappa R) / (4 pi R),
// with W = (T_i / rho)(t_hat or phi_hat) e^{-j phi} and the phi-integrals
// done by the ring moments (ring_integrals.hpp). Written out for the four
// component pairs (c = cos psi, E_n the moment of c^n: E_0 of 1, E_1 of
// cos psi, E_2 of cos^2 psi, which is what the dot products of the unit
// vectors ask):
//     tt    T T (rho_t rho_t' E_2 + z_t z_t' E_1) - T_t T'_t E_1 / kappa^2
//     t phi -j rho_t T T (E_0 - E_2) - j T_t (T'/rho') E_1 / kappa^2
//     phi t  j rho_t' T T (E_0 - E_2) + j (T/rho) T'_t E_1 / kappa^2
//     phi phi T T E_2 - (T/rho)(T'/rho') E_1 / kappa^2
// (T_t = dT/dt), each times j kappa and integrated over t and t'.
//
// Magnetic-field equation (MFIE) on a closed surface, its normal into the
// air:  J / 2 - n x PV int grad G x J' dS' = n x H_inc, tested the same way.
//
// Combined (CFIE): alpha EFIE + (1 - alpha) MFIE, both sides. Its interior
// field satisfies E_t = -((1 - alpha) / alpha) eta n x H, a lossy wall, so
// it has no interior resonance; alpha = 1 is the EFIE, for open surfaces.

#include <Eigen/Dense>

#include "fullwave/mesh.hpp"
#include "fullwave/pair_rules.hpp"

namespace fullwave {

struct Operator {
    double kappa;         // wavenumber, 1/m
    double alpha = 1;     // weight of the electric equation
    PairOrders orders{};
    int threads = 2;
};

// The square matrix of a mesh with itself, mesh.unknowns by mesh.unknowns.
// Cost: one ring integral per quadrature point of every pair of segments
// with p <= q (the ring moments serve both orders), split over
// op.threads workers.
Eigen::MatrixXcd systemMatrix(const Mesh& mesh, const Operator& op);

// The coupling from the basis of `source` to the test functions of `test`,
// two meshes that touch at most at nodes: test.unknowns rows by
// source.unknowns columns (both numbered from 0), without the identity
// term. Multiplied by known source coefficients it gives minus the
// right-hand side that those currents impress on the test surface.
Eigen::MatrixXcd couplingMatrix(const Mesh& test, const Mesh& source, const Operator& op);

}  // namespace fullwave
