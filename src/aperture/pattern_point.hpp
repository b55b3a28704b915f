#pragma once
// The pattern points of the characteristic tables: where the bare radial
// integrals of the aperture field first fall to a level, in u.

#include <optional>

#include "aperture/pattern_series.hpp"
#include "farfield/pattern.hpp"

namespace aperture {

// The first u in (0, uMax] at which |F(u)|^2 <= level |F(0)|^2, F = A - B
// (E plane) or A + B (H plane), without the Huygens factor; nothing if
// there is none. The scan steps by at most farfield::kCrossingScanU in u.
std::optional<double> patternPoint(const PatternSeries& series, farfield::Plane plane, double level, double uMax);

}  // namespace aperture
