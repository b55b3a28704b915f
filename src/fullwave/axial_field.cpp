/*
 * Evaluates the on-axis E and H of m = +1 currents by Gauss-Legendre quadrature of the header's
 * line integrals over every mesh segment. It adds the vector-potential, divergence and curl sums
 * over all current sets before scaling them once at the end.
 */
#include "fullwave/axial_field.hpp"

#include <cmath>

#include "fullwave/ring_integrals.hpp"

namespace fullwave {

AxialField axialField(std::span<const Currents> currents, double kappa, double z) {
    using cd = std::complex<double>;
    constexpr cd j{0, 1};
    const numerics::Quadrature& q = gaussRule(kAxialPoints);
    cd vector = 0, scalar = 0, curl = 0;
    for (const Currents& set : currents) {
        const Eigen::VectorXcd& x = *set.x;
        for (const Element& e : set.mesh->elements) {
            // A negative index marks an end with no unknown, and its coefficient counts as zero.
            const cd ta = e.t[0] >= 0 ? x[e.t[0]] : 0.0, tb = e.t[1] >= 0 ? x[e.t[1]] : 0.0;
            const cd pa = e.phi[0] >= 0 ? x[e.phi[0]] : 0.0, pb = e.phi[1] >= 0 ? x[e.phi[1]] : 0.0;
            const cd slope = (tb - ta) / e.length;  // dX_t/dt'
            for (std::size_t n = 0; n < q.t.size(); ++n) {
                const double u = q.t[n];
                const double rho = e.a.r + u * (e.b.r - e.a.r);
                const double dz = z - (e.a.z + u * (e.b.z - e.a.z));
                const cd xt = (1 - u) * ta + u * tb, xp = (1 - u) * pa + u * pb;
                const double r = std::hypot(rho, dz);
                // Includes the node's weight and the segment length (dt' = length du), so the
                // gradient below becomes weight times length times (1 + j kappa R) exp(-j kappa R)
                // / R^3.
                const cd wave = std::polar(q.w[n] * e.length / r, -kappa * r);
                const cd gradient = wave * cd(1, kappa * r) / (r * r);
                vector += wave * (xt * e.tr - j * xp);
                scalar += gradient * (slope + j * xp / rho) * rho;
                curl += gradient * (-j * xt * (e.tr * dz + e.tz * rho) - xp * dz);
            }
        }
    }
    return {-j * kappa / 4.0 * vector + scalar / (4.0 * j * kappa), -curl / 4.0};
}

}  // namespace fullwave
