#pragma once
// A profile (profile_text.hpp) made into a horn: the polygon checked, the
// feed guide found in it, and the surface taken from its outline.
//
// The polygon is the metal's cross-section; revolved about the z axis it
// is the solid body. Its edges on the axis (r = 0) lie inside that solid
// and carry no current; the rest of its outline is the surface, with the
// air on the left (a polygon written counterclockwise is turned round).
//
// What the polygon must be, checked in this order (the first failure is
// the message):
//  1. at least three corners, each at r >= 0, no two alike;
//  2. simple: no edge shorter than kSmallestFeature of the outline's size
//     (the larger side of its bounding box), no two edges that cross or
//     come closer than that, no edge that folds back along the one before;
//  3. its front in the aperture plane: no corner at z > 0, one at least at
//     z = 0;
//  4. on the axis along edges, at one place only, the back of the feed
//     guide. From the upper end (0, z_s) of those edges the outline runs
//     straight out along z = z_s (the short's inner face) to r = RADIUS of
//     the guide line, the same double, then straight up along r = RADIUS
//     (the guide's inner wall) to some z_top. A corner on the axis alone, or
//     a second stretch on the axis (metal behind the short, across the
//     guide, across the horn or closing its mouth) is refused;
//  5. the port plane on that wall: z_s < Z <= z_top;
//  6. no metal inside the guide between the short and the port: no edge
//     passes through 0 < r < RADIUS, z_s < z < Z;
//  7. the guide no wider than the aperture: RADIUS at most the least r of
//     the corners in z = 0 (the inner edge of the rim).
// A thin shell has no closed cross-section and cannot be written as a
// profile; conicalHorn makes the thin cone.
//
// Cost: O(n log n) in the n corners, plus the pairs of edges side by side
// in z (polygon.hpp): 20 ms for a corrugated horn of 10,000 corners, about
// a second for 10,000 edges that all span the same range of z.

#include <string_view>

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"
#include "fullwave/length_scale.hpp"
#include "fullwave/profile_text.hpp"

namespace fullwave {

// The body in metres, or the first failure above as
// "SOURCE:LINE: what" (or "SOURCE: what"), in the user's unit.
// Contract: the profile's numbers finite, as parseProfile reads them.
Checked<HornBody> profileHorn(const Profile& profile, const LengthScale& unit, std::string_view source);

// parseProfile, then profileHorn.
Checked<HornBody> readProfileHorn(std::string_view text, const LengthScale& unit, std::string_view source);

}  // namespace fullwave
