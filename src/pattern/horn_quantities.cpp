/*
 * Converts a run's horn and frequency into double-precision quantities. For a = 5 cm, L = 20 cm at
 * 10 GHz: lambda = 299792458 / 1e10 / 0.01 ≈ 2.998 cm, ka ≈ 10.48, S = 1.668 × 0.25 / 2 ≈ 0.208.
 * The flare half-angle is asin(0.25) ≈ 14.48 deg and the axial length is sqrt(15 × 25) ≈ 19.36 cm.
 */
#include "pattern/horn_quantities.hpp"

#include <cmath>
#include <numbers>

#include "numerics/speed_of_light.hpp"

namespace pattern {

// Any unit other than inch is treated as the centimetre, here and in metresPer.
std::string_view unitName(LengthUnit unit) { return unit == LengthUnit::inch ? "in" : "cm"; }

static constexpr double kHertzPerGHz = 1e9;
static constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

double metresPer(LengthUnit unit) { return unit == LengthUnit::inch ? kMetresPerInch : kMetresPerCentimetre; }

double wavelengthAt(double frequencyGHz, LengthUnit unit) {
    return numerics::kSpeedOfLight / (frequencyGHz * kHertzPerGHz) / metresPer(unit);
}

HornQuantities hornQuantities(double radius, double slant, double frequencyGHz, LengthUnit unit) {
    const double wavelength = wavelengthAt(frequencyGHz, unit);
    const double radiusInWavelengths = radius / wavelength;
    const double sine = radius / slant;  // of the flare half-angle
    return {
        .radius = radius,
        .slant = slant,
        .frequencyGHz = frequencyGHz,
        .wavelength = wavelength,
        .ka = 2 * std::numbers::pi * radiusInWavelengths,
        .s = radiusInWavelengths * sine / 2,
        .flareHalfAngleDeg = std::asin(sine) * kDegreesPerRadian,
        .axialLength = std::sqrt((slant - radius) * (slant + radius)),
    };
}

}  // namespace pattern
