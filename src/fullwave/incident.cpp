/*
 * Builds the right-hand side from a caller-supplied m = +1 incident field: the field is sampled at
 * Gauss points along each segment, and its tested electric and magnetic tangential parts are mixed
 * by alpha. Each part is spread onto the two linear halves of the triangles meeting on that
 * segment. axialPlaneWave supplies one such field.
 */
#include "fullwave/incident.hpp"

#include <cmath>
#include <numbers>

#include "fullwave/radiation.hpp"
#include "fullwave/ring_integrals.hpp"

namespace fullwave {

Eigen::VectorXcd testIncident(const Mesh& mesh, const std::function<ModalField(Point)>& field, double alpha) {
    Eigen::VectorXcd b = Eigen::VectorXcd::Zero(mesh.unknowns);
    const numerics::Quadrature& q = gaussRule(kRadiationPoints);
    for (const Element& e : mesh.elements) {
        for (std::size_t n = 0; n < q.t.size(); ++n) {
            const double u = q.t[n];
            // The sample point at parameter u in [0, 1] along the straight segment from a to b.
            const Point p{e.a.r + u * (e.b.r - e.a.r), e.a.z + u * (e.b.z - e.a.z)};
            const ModalField f = field(p);
            // n x H = H_t phi_hat - H_phi t_hat, (t, phi, n) right-handed.
            const std::complex<double> et = f.er * e.tr + f.ez * e.tz, ht = f.hr * e.tr + f.hz * e.tz;
            const std::complex<double> tPart = alpha * et - (1 - alpha) * f.hphi;
            const std::complex<double> phiPart = alpha * f.ephi + (1 - alpha) * ht;
            // The 2 pi is the phi integral and e.length turns du into dt; no rho appears, since
            // the basis's 1/rho cancels the surface element's rho.
            const double w = 2 * std::numbers::pi * q.w[n] * e.length;
            const double shape[2] = {1 - u, u};
            for (int i = 0; i < 2; ++i) {
                // An index of -1 (a free edge's t, or a pole) means no triangle, so that share is
                // dropped.
                if (e.t[i] >= 0) b[e.t[i]] += w * shape[i] * tPart;
                if (e.phi[i] >= 0) b[e.phi[i]] += w * shape[i] * phiPart;
            }
        }
    }
    return b;
}

ModalField axialPlaneWave(Point at, double kappa) {
    // Amplitude 0.5 because the m = +1 part is half the unit wave.
    const std::complex<double> wave = std::polar(0.5, -kappa * at.z);
    const std::complex<double> j{0, 1};
    // y_hat = rho_hat sin phi + phi_hat cos phi: m = +1 part (-j/2, 1/2).
    return {wave, j * wave, 0.0, -j * wave, wave, 0.0};
}

}  // namespace fullwave
