/*
 * Computes the far field of solved currents by summing, over every current set and every element,
 * a Gauss rule along the segment applied to the closed-form ring integrals of radiation.hpp. It
 * also finds the radius that bounds all nodes. The two functions share nothing but the Currents
 * they read.
 */
#include "fullwave/radiation.hpp"

#include <algorithm>
#include <cmath>

#include "fullwave/ring_integrals.hpp"
#include "numerics/bessel.hpp"

namespace fullwave {

FarFieldComponents radiate(std::span<const Currents> currents, double kappa, double theta) {
    using cd = std::complex<double>;
    constexpr cd j{0, 1};
    const double c = std::cos(theta), s = std::sin(theta);
    const numerics::Quadrature& q = gaussRule(kRadiationPoints);
    cd sumTheta = 0, sumPhi = 0;
    for (const Currents& set : currents) {
        const Eigen::VectorXcd& x = *set.x;
        for (const Element& e : set.mesh->elements) {
            // An index below zero marks an end with no unknown, and its coefficient counts as
            // zero. An element whose four coefficients are all zero adds nothing and is skipped.
            const cd ta = e.t[0] >= 0 ? x[e.t[0]] : 0.0, tb = e.t[1] >= 0 ? x[e.t[1]] : 0.0;
            const cd pa = e.phi[0] >= 0 ? x[e.phi[0]] : 0.0, pb = e.phi[1] >= 0 ? x[e.phi[1]] : 0.0;
            if (ta == 0.0 && tb == 0.0 && pa == 0.0 && pb == 0.0) continue;
            for (std::size_t n = 0; n < q.t.size(); ++n) {
                const double u = q.t[n];
                const double rho = e.a.r + u * (e.b.r - e.a.r), z = e.a.z + u * (e.b.z - e.a.z);
                // Coefficients vary linearly along the element: at u = 0.5, xt is (ta + tb) / 2.
                const cd xt = (1 - u) * ta + u * tb, xp = (1 - u) * pa + u * pb;
                // For theta beyond pi, s is negative; besselJ012 accepts negative arguments, with
                // J1 changing sign.
                const numerics::BesselJ012 b = numerics::besselJ012(kappa * rho * s);
                const double phase = kappa * z * c;
                const cd w = cd(std::cos(phase), std::sin(phase)) * (q.w[n] * e.length);
                sumTheta += w * (xt * (c * e.tr * (b.j0 - b.j2) - 2.0 * j * s * e.tz * b.j1) -
                                 j * xp * c * (b.j0 + b.j2));
                sumPhi += w * (j * xt * e.tr * (b.j0 + b.j2) + xp * (b.j0 - b.j2));
            }
        }
    }
    const cd factor = -j * kappa / 4.0;
    return {factor * sumTheta, factor * sumPhi};
}

// Zero when there are no elements.
double enclosingRadius(std::span<const Currents> currents) {
    double radius = 0;
    for (const Currents& set : currents)
        for (const Element& e : set.mesh->elements)
            radius = std::max({radius, std::hypot(e.a.r, e.a.z), std::hypot(e.b.r, e.b.z)});
    return radius;
}

}  // namespace fullwave
