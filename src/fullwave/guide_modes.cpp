/*
 * Checks each run frequency against the feed guide's single-mode band. kaw turns GHz and a radius
 * in metres into k a_w, and frequencyAt inverts that relation. checkGuideModes stops at the first
 * frequency whose k a_w is not strictly between TE11's and TM11's cut-offs and reports it together
 * with the band.
 */
#include "fullwave/guide_modes.hpp"

#include <numbers>
#include <string>

#include "fullwave/message_numbers.hpp"
#include "numerics/bessel_zeros.hpp"
#include "numerics/speed_of_light.hpp"

namespace fullwave {

namespace {

constexpr double kHertzPerGHz = 1e9;

// k a_w at f GHz: 2 pi f a_w / c.
double kaw(double frequencyGHz, double guideRadius) {
    return 2 * std::numbers::pi * (frequencyGHz * kHertzPerGHz) * guideRadius / numerics::kSpeedOfLight;
}

// The frequency in GHz at which k a_w reaches `cutoff`.
double frequencyAt(double cutoff, double guideRadius) {
    return cutoff * numerics::kSpeedOfLight / (2 * std::numbers::pi * guideRadius) / kHertzPerGHz;
}

}  // namespace

SingleModeBand singleModeBand(double guideRadius) {
    // Example: a 12.5 mm guide gives 1.841184 × c / (2 pi × 0.0125 m) = 7.03 GHz up to 3.831706 ×
    // the same, 14.63 GHz.
    return {frequencyAt(numerics::kJ1PrimeFirstZero, guideRadius), frequencyAt(numerics::kJ1FirstZero, guideRadius)};
}

std::optional<GeometryError> checkGuideModes(const FeedGuide& guide, std::span<const double> frequenciesGHz,
                                             const LengthScale& unit) {
    for (const double f : frequenciesGHz) {
        const double ka = kaw(f, guide.radius);
        // Both tests are written negated, so equality with a cut-off counts as a fault, as does a
        // NaN k a_w. A frequency at or below TE11's cut-off is reported as missing TE11.
        const bool noTE11 = !(ka > numerics::kJ1PrimeFirstZero);
        const bool withTM11 = !(ka < numerics::kJ1FirstZero);
        if (!noTE11 && !withTM11) continue;
        const SingleModeBand band = singleModeBand(guide.radius);
        const std::string fault =
            noTE11 ? "carries no TE11 at " + givenNumber(f) + " GHz: k a_w = " + roundedNumber(ka) +
                         ", at or below TE11's cut-off " + roundedNumber(numerics::kJ1PrimeFirstZero)
                   : "carries TM11 beside TE11 at " + givenNumber(f) + " GHz: k a_w = " + roundedNumber(ka) +
                         ", at or above TM11's cut-off " + roundedNumber(numerics::kJ1FirstZero);
        // The radius is held in metres, so it is divided by unit.metres to show it in the user's
        // unit.
        return GeometryError{"the feed guide of radius " + roundedLength(guide.radius / unit.metres, unit) + " " +
                             fault + "; it carries TE11 alone from " + roundedNumber(band.lowestGHz) + " to " +
                             roundedNumber(band.highestGHz) + " GHz"};
    }
    return std::nullopt;
}

}  // namespace fullwave
