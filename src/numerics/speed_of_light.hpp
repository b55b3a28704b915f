#pragma once
// The speed of light in vacuum, exact by the SI definition of the metre.

namespace numerics {

inline constexpr double kSpeedOfLight = 299792458;  // m/s

}  // namespace numerics
