#pragma once
// The TE11 mode of a circular guide of radius a, as it arrives at the
// aperture of a conical horn. With t = r / a,
//     E_y = J0(chi t) - J2(chi t) cos 2phi,    E_x = J2(chi t) sin 2phi,
// times the flare's quadratic phase error exp(-j 2pi S t^2), S being the
// phase deviation at the rim in wavelengths (S = a^2 / (2 lambda L)).

#include "numerics/bessel_zeros.hpp"

namespace aperture {

// The TE11 cut-off, where J1' vanishes: the field's tangential E vanishes
// at the wall.
inline constexpr double kChi = numerics::kJ1PrimeFirstZero;

}  // namespace aperture
