/*
 * Sums the radial integrals directly: node i adds a0[i] J0(u t_i) to A and a2[i] J2(u t_i) to B.
 */
#include "aperture/radial_integrals.hpp"

#include "numerics/bessel.hpp"

namespace aperture {

RadialIntegrals radialIntegrals(const ApertureField& field, double u) {
    RadialIntegrals sums{0, 0};
    for (std::size_t i = 0; i < field.t.size(); ++i) {
        const numerics::BesselJ0J2 j = numerics::besselJ0J2(u * field.t[i]);
        sums.a += field.a0[i] * j.j0;
        sums.b += field.a2[i] * j.j2;
    }
    return sums;
}

}  // namespace aperture
