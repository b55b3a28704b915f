#pragma once
// A perfectly conducting body of revolution about the z axis, as the
// full-wave solver takes it: its generating curve in the (r, z) half-plane,
// and the circular guide that feeds it.
//
// Lengths in metres; r >= 0 is the distance from the axis. The aperture of
// a horn lies in the plane z = 0 and the horn extends towards negative z;
// phases of the far field are referred to the origin.

#include <vector>

namespace fullwave {

struct Point {
    double r, z;
};

// One connected piece of the generating curve, as the corners of its
// straight pieces in order. An end with r = 0 exactly is a pole, where the
// surface closes over the axis; an end with r > 0 is a free edge (the rim
// of a thin shell), where the current along the curve vanishes. A closed
// loop repeats its first point as its last and has no ends.
//
// Orientation: travelling along the path with r to the right and z up,
// the air lies on the left. With t = (dr/ds, dz/ds) the unit tangent, the
// normal into the air is n = (-dz/ds, dr/ds). A path from the north pole of
// a sphere to its south pole has the outward normal.
struct Path {
    std::vector<Point> corners;
};

// The circular feed guide: a cylinder of inner radius `radius` on the axis,
// shorted by a plate whose face inside the guide lies at z = shortZ, and
// open towards the horn. S11 is referred to the plane z = portZ (the throat
// of a cone: where the guide meets the flare), shortZ < portZ; the
// cylinder r = radius runs at least from shortZ to portZ.
struct FeedGuide {
    double radius;
    double shortZ;
    double portZ;
};

// The whole conducting surface. Where every path runs from a pole to a pole
// or is a closed loop, the surface encloses the metal and the combined-field
// equation applies; a surface with a free edge is a thin shell, solved with
// the electric-field equation alone.
struct Surface {
    std::vector<Path> paths;
};

// True when no path has a free edge: every path runs pole to pole or is a
// closed loop, so the surface encloses the metal (the combined-field case).
inline bool encloses(const Surface& surface) {
    for (const Path& path : surface.paths) {
        const Point& first = path.corners.front();
        const Point& last = path.corners.back();
        const bool loop = first.r == last.r && first.z == last.z;
        if (!loop && (first.r > 0 || last.r > 0)) return false;
    }
    return true;
}

// A horn and its feed.
struct HornBody {
    Surface surface;
    FeedGuide feed;
};

}  // namespace fullwave
