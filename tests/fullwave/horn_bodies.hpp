#pragma once
// The horns the full-wave tests solve, as generating curves in metres.
//
// The validation horn of validation/fdtd (docs/validation.md): aperture
// radius 45 mm, slant length 150 mm, guide radius 12.5 mm and 30 mm long,
// every wall 3 mm thick. Its wall polygon is the stored run's
// `wall_polygon_r_z_mm`, walked with the air on the left.

#include "fullwave/body.hpp"

namespace horns {

constexpr double kMm = 1e-3;

inline fullwave::FeedGuide validationGuide() { return {12.5 * kMm, -133.343 * kMm, -103.343 * kMm}; }

inline fullwave::HornBody validationHorn() {
    return {{{fullwave::Path{{{0, -133.343 * kMm},
                              {12.5 * kMm, -133.343 * kMm},
                              {12.5 * kMm, -103.343 * kMm},
                              {45 * kMm, 0},
                              {48.145 * kMm, 0},
                              {15.5 * kMm, -103.804 * kMm},
                              {15.5 * kMm, -136.343 * kMm},
                              {0, -136.343 * kMm}}}}},
            validationGuide()};
}

// The same horn with walls of no thickness: one shell from the short's
// centre to the rim.
inline fullwave::HornBody thinValidationHorn() {
    return {{{fullwave::Path{{{0, -133.343 * kMm},
                              {12.5 * kMm, -133.343 * kMm},
                              {12.5 * kMm, -103.343 * kMm},
                              {45 * kMm, 0}}}}},
            validationGuide()};
}

// The validation horn's guide alone, open at z = 0, its walls 3 mm thick.
inline fullwave::HornBody openEndedGuide() {
    return {{{fullwave::Path{{{0, -30 * kMm},
                              {12.5 * kMm, -30 * kMm},
                              {12.5 * kMm, 0},
                              {15.5 * kMm, 0},
                              {15.5 * kMm, -33 * kMm},
                              {0, -33 * kMm}}}}},
            {12.5 * kMm, -30 * kMm, 0}};
}

inline constexpr double kValidationFrequency = 10e9;

}  // namespace horns
