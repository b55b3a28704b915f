#include "fullwave/conical_horn.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fullwave/message_numbers.hpp"
#include "fullwave/polygon.hpp"

namespace fullwave {

namespace {

std::optional<GeometryError> badLength(std::string_view what, double value, bool zeroAllowed,
                                       const LengthScale& unit) {
    const std::string shown = std::string(what) + " " + givenLength(value, unit);
    if (!std::isfinite(value)) return GeometryError{shown + " is not a finite number"};
    if (zeroAllowed && value < 0) return GeometryError{shown + " is below zero"};
    if (!zeroAllowed && !(value > 0)) return GeometryError{shown + " is not above zero"};
    return std::nullopt;
}

std::optional<GeometryError> badDimensions(const ConeDimensions& cone, const LengthScale& unit) {
    if (auto e = badLength("aperture radius", cone.apertureRadius, false, unit)) return e;
    if (auto e = badLength("slant length", cone.slantLength, false, unit)) return e;
    if (auto e = badLength("guide radius", cone.guideRadius, false, unit)) return e;
    if (auto e = badLength("guide length", cone.guideLength, false, unit)) return e;
    if (auto e = badLength("wall thickness", cone.wall, true, unit)) return e;
    if (cone.guideRadius > cone.apertureRadius)
        return GeometryError{"guide radius " + givenLength(cone.guideRadius, unit) + " is above aperture radius " +
                             givenLength(cone.apertureRadius, unit) + ": the feed guide is wider than the aperture"};
    if (cone.guideRadius < cone.apertureRadius && !(cone.apertureRadius < cone.slantLength))
        return GeometryError{"aperture radius " + givenLength(cone.apertureRadius, unit) +
                             " is not below slant length " + givenLength(cone.slantLength, unit) +
                             ": no cone has a >= L"};
    return std::nullopt;
}

// The outline in the user's unit, in the order of the header.
std::vector<Point> outline(const ConeDimensions& cone) {
    const double a = cone.apertureRadius, aw = cone.guideRadius, w = cone.wall;
    // Open-ended guide: no flare, and a right angle at the rim.
    double zThroat = 0, outerRim = aw + w, zOuterThroat = 0;
    if (aw < a) {
        const double sinA = a / cone.slantLength;
        // (1 - s)(1 + s) keeps cos(alpha) accurate as a approaches L.
        const double cosA = std::sqrt((1 - sinA) * (1 + sinA));
        zThroat = -(a - aw) * cosA / sinA;
        outerRim = a + w / cosA;
        // The mitre of the throat's bend: offset lines meet w tan(alpha/2)
        // behind the throat.
        zOuterThroat = zThroat - w * (sinA / (1 + cosA));
    }
    const double zShort = zThroat - cone.guideLength;
    std::vector<Point> corners{{0, zShort}, {aw, zShort}};
    if (aw < a) corners.push_back({aw, zThroat});
    corners.push_back({a, 0});
    if (w == 0) return corners;
    corners.push_back({outerRim, 0});
    if (aw < a) corners.push_back({aw + w, zOuterThroat});
    corners.push_back({aw + w, zShort - w});
    corners.push_back({0, zShort - w});
    return corners;
}

// The outline's edges in order, named, with their lengths from the
// dimensions (the header's closed forms: the coordinates carry rounding
// error far below the tolerance, the dimensions none). The last edge, on
// the axis, only when the wall is thick.
struct Edge {
    std::string_view name;
    double length;
};

std::vector<Edge> edges(const ConeDimensions& cone) {
    const double a = cone.apertureRadius, aw = cone.guideRadius, g = cone.guideLength, w = cone.wall;
    if (aw == a)
        return {{"the short's inner face", aw}, {"the guide's inner wall", g}, {"the rim", w},
                {"the guide's outer wall", g + w},  {"the short's outer face", aw + w}, {"the short's thickness", w}};
    const double sinA = a / cone.slantLength, cosA = std::sqrt((1 - sinA) * (1 + sinA));
    const double tanA = sinA / cosA, tanHalf = sinA / (1 + cosA);
    const double flare = cone.slantLength * (1 - aw / a);
    return {{"the short's inner face", aw},
            {"the guide's inner wall", g},
            {"the cone's inner wall", flare},
            {"the rim", w / cosA},
            {"the outer cone", flare + w * (tanA - tanHalf)},
            {"the guide's outer wall", g + w * (1 - tanHalf)},
            {"the short's outer face", aw + w},
            {"the short's thickness", w}};
}

// Parts the solver could not resolve (polygon.hpp): a wall too thin, or an
// edge too short, against the size of the whole.
std::optional<GeometryError> unresolved(const ConeDimensions& cone, const std::vector<Point>& corners,
                                        const LengthScale& unit) {
    const double size = outlineSize(corners);
    const double tolerance = kSmallestFeature * size;
    const std::string limit = "under " + roundedNumber(kSmallestFeature) + " of the horn's size, " +
                              roundedLength(size, unit) + ", ";
    if (cone.wall > 0 && cone.wall < tolerance)
        return GeometryError{"wall thickness " + givenLength(cone.wall, unit) + " is " + limit +
                             "too thin to resolve: 0 makes a thin shell"};
    // A thin shell has the edges up to its rim and no more.
    const std::size_t count = cone.wall > 0 ? corners.size() : corners.size() - 1;
    const std::vector<Edge> all = edges(cone);
    for (std::size_t i = 0; i < count; ++i)
        if (all[i].length < tolerance)
            return GeometryError{std::string(all[i].name) + " would be " + roundedLength(all[i].length, unit) +
                                 " long, " + limit + "too short to resolve"};
    return std::nullopt;
}

}  // namespace

Checked<HornBody> conicalHorn(const ConeDimensions& cone, const LengthScale& unit) {
    if (auto error = badDimensions(cone, unit)) return *error;
    const std::vector<Point> corners = outline(cone);
    std::vector<Point> metres;
    for (const Point& p : corners) {
        metres.push_back({p.r * unit.metres, p.z * unit.metres});
        if (!std::isfinite(p.r) || !std::isfinite(p.z) || !std::isfinite(metres.back().r) ||
            !std::isfinite(metres.back().z))
            return GeometryError{"the horn's outline reaches beyond the range of a double"};
    }
    if (auto error = unresolved(cone, corners, unit)) return *error;
    const double zShort = metres.front().z;
    const double zThroat = cone.guideRadius < cone.apertureRadius ? metres[2].z : 0;
    return HornBody{Surface{{Path{std::move(metres)}}},
                    FeedGuide{cone.guideRadius * unit.metres, zShort, zThroat}};
}

}  // namespace fullwave
