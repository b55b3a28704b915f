#pragma once
// The co- and cross-polar fields of Ludwig's third definition in any
// direction, and along a polar cut: what a reflector code reads of a feed.
//
// The horn is polarised along y (pattern.hpp): E = A sin(phi) theta^ +
// B cos(phi) phi^. Ludwig's third definition takes the co-polar unit vector
//     c = sin(phi) theta^ + cos(phi) phi^,
// which is y^ on the axis, and the cross-polar unit vector
//     x = cos(phi) theta^ - sin(phi) phi^,
// which is x^ there: the field an x-polarised probe receives. Both are
// tangent to the sphere everywhere. Projecting E on them,
//     co    = E . c = A sin^2(phi) + B cos^2(phi),
//     cross = E . x = (A - B) sin(phi) cos(phi) = 2 X sin(phi) cos(phi),
// with X = (A - B)/2 the 45-degree cross-polar field of FarField. So co is
// B in the H plane (phi = 0) and A in the E plane (phi = 90), cross
// vanishes in both and is X at phi = 45. In the direction (theta, phi +
// 180 deg) sin(phi) and cos(phi) both change sign and neither field
// changes: the point at -theta of a polar cut is the point at +theta.

#include <complex>

#include "farfield/pattern.hpp"

namespace farfield {

// cos(phi) and sin(phi) for phi in degrees, exactly 0 and +-1 at multiples
// of 90 degrees, so that the principal planes have no cross-polar field to
// the last bit. Accuracy: one rounding of sin and cos of the angle reduced
// to [-45, 45] degrees, whose reduction is exact. Contract: phi finite.
struct Azimuth {
    double cos, sin;
};
Azimuth azimuthDeg(double phiDeg);

struct Ludwig3 {
    std::complex<double> co, cross;
};

// The two fields of `field` in the direction at azimuth phi. The cross-
// polar field comes from FarField's X, which keeps its relative digits near
// the axis, not from the difference of e and h, which would cancel them.
Ludwig3 ludwig3(const FarField& field, Azimuth phi);

// The point of the polar cut at phi (degrees) at theta degrees in
// [-180, 180]: the direction (|theta|, phi), or (|theta|, phi + 180) for a
// negative theta; 180 is pi exactly, where every field is 0. Fields relative
// to the on-axis co-polar field, with their phases referred to the point on
// the axis `originWavelengths` behind the aperture instead of the aperture
// centre: a point source there radiates the phase 2 pi d (1 - cos theta)
// relative to the axis (phase_centre.hpp), which the factor
// exp(-j 2 pi d (1 - cos theta)) takes away. Cost: one pattern point.
Ludwig3 polarCutPoint(const Pattern& pattern, double thetaDeg, double phiDeg, double originWavelengths);

}  // namespace farfield
