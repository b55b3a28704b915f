#pragma once
// Zeros of J1 and of its derivative: the cut-offs k_c a of the circular
// guide's modes of azimuthal order 1, TE1n at the zeros of J1' and TM1n at
// those of J1. Each is the double nearest the zero.

namespace numerics {

// TE11, TE12, TE13, TE14.
inline constexpr double kJ1PrimeZeros[] = {1.8411837813406593, 5.3314427735250326, 8.536316366346286,
                                           11.706004902592064};
// TM11, TM12, TM13.
inline constexpr double kJ1Zeros[] = {3.8317059702075123, 7.0155866698156187, 10.173468135062722};

// TE11, the guide's lowest mode, and TM11, the next of order 1.
inline constexpr double kJ1PrimeFirstZero = kJ1PrimeZeros[0];
inline constexpr double kJ1FirstZero = kJ1Zeros[0];

}  // namespace numerics
