#pragma once
// The conical horn of velmor's dialogue on its feed guide, as a body of
// revolution.
//
// The cone's inner surface has radius a at the rim, in the aperture plane
// z = 0, and slant length L from its apex to the rim: half-angle
// alpha = asin(a / L). The circular feed guide of inner radius a_w meets it
// at the throat, z_t = -(a - a_w) / tan(alpha) (slant distance L a_w / a
// from the apex), and runs back a length g to the inner face of a shorting
// plate at z_s = z_t - g. Every wall is w thick: the outer surface is
// parallel to the inner one at distance w, the rim is a flat annulus in
// z = 0, the plate is w thick.
//
// With w > 0 the surface is one path from pole to pole, the air on its
// left:
//     (0, z_s)                      centre of the plate's inner face
//     (a_w, z_s)                    the guide's inner wall begins
//     (a_w, z_t)                    the throat
//     (a, 0)                        the inner rim
//     (a + w / cos(alpha), 0)       the outer rim, where the outer cone meets z = 0
//     (a_w + w, z_t - w tan(alpha/2))  the outer guide meets the outer cone:
//                                   where the two offset lines intersect
//     (a_w + w, z_s - w)            the plate's outer face
//     (0, z_s - w)                  its centre
// With w = 0 it is a thin shell: the first four points, ending at a free
// edge on the rim. With a = a_w the guide is open-ended: the cone has no
// length, whatever L is, and the throat is the rim (z_t = 0).
//
// The feed: radius a_w, the short at z_s, S11 referred to the throat.
//
// Limits, and why there are no others: a, L, a_w and g finite and above
// zero, w finite and at least zero; a_w <= a (a wider guide is no horn);
// a < L unless a = a_w (no cone has a >= L). Then the throat lies on the
// cone (L a_w / a <= L), and every thickness gives a simple outline: the
// outer guide wall is g + w (1 - tan(alpha/2)) long and the outer cone
// L (1 - a_w / a) + w (tan(alpha) - tan(alpha/2)), both above zero for
// alpha below 90 degrees, so the offset surface never folds over or meets
// the axis. Refused besides: a wall thinner, or an edge of the outline
// shorter, than kSmallestFeature of the horn's size (polygon.hpp), which
// no solver resolves (w = 0 is the thin shell; a = a_w the open guide),
// and an outline that overflows a double in metres.
// Whether TE11 propagates in the guide depends on the frequency:
// checkGuideModes (guide_modes.hpp).

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"
#include "fullwave/length_scale.hpp"

namespace fullwave {

// In the user's unit.
struct ConeDimensions {
    double apertureRadius;  // a, the inner surface at the rim
    double slantLength;     // L, apex to the inner rim
    double guideRadius;     // a_w, the feed guide's inner radius
    double guideLength;     // g, throat to the short's inner face
    double wall;            // w, every wall; 0 for a thin shell
};

// The body in metres, or the first limit above that the dimensions break,
// as one line naming the values in the user's unit.
Checked<HornBody> conicalHorn(const ConeDimensions& cone, const LengthScale& unit);

}  // namespace fullwave
