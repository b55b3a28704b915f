#pragma once
// The feed guide and the walls of a conical horn where the user names
// none, in proportion to the wavelength at the run's frequency (for a band,
// at its centre).
//
// They are the proportions of the stored validation horn (validation/fdtd:
// a_w 12.5 mm, g 30 mm, w 3 mm at 10 GHz, where lambda = 29.98 mm). Its
// guide has k a_w = 2 pi 0.417 = 2.620, inside the range in which TE11
// alone propagates (1.841 to 3.832): the default guide serves every
// frequency from 0.703 to 1.462 times the one it was made for.

namespace fullwave {

inline constexpr double kDefaultGuideRadius = 0.417;  // wavelengths
inline constexpr double kDefaultGuideLength = 1.0;    // wavelengths, throat to short
inline constexpr double kDefaultWall = 0.1;           // wavelengths

struct FeedDefaults {
    double guideRadius;  // a_w
    double guideLength;  // g
    double wall;         // w
};

// In the unit of `wavelength`.
constexpr FeedDefaults feedDefaults(double wavelength) {
    return {kDefaultGuideRadius * wavelength, kDefaultGuideLength * wavelength, kDefaultWall * wavelength};
}

}  // namespace fullwave
