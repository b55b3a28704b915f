#pragma once
// Zeros of J1 and of its derivative: the cut-offs k_c a of the circular
// guide's modes of azimuthal order 1.

namespace numerics {

// First zero of J1'(x) = J0(x) - J1(x)/x: TE11, the guide's lowest mode.
// 1.841184 to seven figures.
inline constexpr double kJ1PrimeFirstZero = 1.8411837813406593;
// First zero of J1: TM11, the next mode of order 1. 3.831706 to seven figures.
inline constexpr double kJ1FirstZero = 3.8317059702075123;
// Second zero of J1': TE12. 5.331443 to seven figures.
inline constexpr double kJ1PrimeSecondZero = 5.3314427735250326;

}  // namespace numerics
