#pragma once
// The cut-offs of the circular guide's first two modes of azimuthal order
// one, as zeros of J1 and J1'. A guide of radius a at wavenumber k carries
// TE11 once k a exceeds the first and TM11 once it exceeds the second; in
// a body of revolution fed in the cos(phi) order nothing else of that
// order propagates below TM11 (TE12 follows at 5.331).
//
// Values from scipy.special.jnp_zeros(1, 1) and jn_zeros(1, 1), correctly
// rounded to double (the shortest decimals that read back to them).

namespace numerics {

// First zero of J1'(x) = J0(x) - J1(x)/x: TE11's cut-off, k a = 1.841184.
inline constexpr double kTE11Cutoff = 1.8411837813406593;

// First zero of J1(x): TM11's cut-off, k a = 3.831706.
inline constexpr double kTM11Cutoff = 3.8317059702075125;

}  // namespace numerics
