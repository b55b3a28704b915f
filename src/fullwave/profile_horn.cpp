/*
 * Checks a parsed profile against the header's rules in their stated order and, if it passes,
 * builds the horn body from it. Outline holds the corners with their source lines, reduces indices
 * modulo the count so that i + 1 wraps, and formats the messages. profileHorn runs notSimple,
 * turns the ring clockwise, then checks the front and finds the axis stretches and the feed guide
 * behind one of them. It then refuses other axis contacts, metal inside the guide and a guide
 * wider than the rim, and last walks the outline from the short in metres. Each check returns its
 * first failure.
 */
#include "fullwave/profile_horn.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "fullwave/message_numbers.hpp"
#include "fullwave/polygon.hpp"

namespace fullwave {

namespace {

// The polygon as it is being checked: corners in ring order, with their
// lines, and the words the messages need.
class Outline {
public:
    Outline(std::vector<ProfileCorner> corners, const LengthScale& unit, std::string_view source)
        : corners_(std::move(corners)), unit_(unit), source_(source) {}

    std::size_t size() const { return corners_.size(); }
    // at, line and edge reduce any index modulo the count, so callers can pass i + 1 without
    // wrapping it.
    std::size_t next(std::size_t i) const { return (i + 1) % size(); }
    const Point& at(std::size_t i) const { return corners_[i % size()].at; }
    std::size_t line(std::size_t i) const { return corners_[i % size()].line; }
    std::vector<Point> points() const {
        std::vector<Point> p;
        for (const ProfileCorner& c : corners_) p.push_back(c.at);
        return p;
    }
    void reverse() { std::reverse(corners_.begin(), corners_.end()); }

    // This overload carries the line of the corner at fault; the other is for faults of the
    // outline as a whole.
    GeometryError fault(std::size_t lineNumber, const std::string& what) const {
        return {std::string(source_) + ":" + std::to_string(lineNumber) + ": " + what};
    }
    GeometryError fault(const std::string& what) const { return {std::string(source_) + ": " + what}; }

    const LengthScale& unit() const { return unit_; }
    std::string point(std::size_t i) const { return givenPoint(at(i).r, at(i).z, unit_); }
    std::string length(double value) const { return givenLength(value, unit_); }
    std::string roundedAt(Point p) const { return roundedPoint(p.r, p.z, unit_); }
    std::string edge(std::size_t i) const {
        return "the edge from line " + std::to_string(line(i)) + " to line " + std::to_string(line(i + 1));
    }

private:
    std::vector<ProfileCorner> corners_;
    LengthScale unit_;
    std::string_view source_;
};

double edgeLength(const Outline& o, std::size_t i) {
    return std::hypot(o.at(i + 1).r - o.at(i).r, o.at(i + 1).z - o.at(i).z);
}

// 1. and 2.: a simple polygon in r >= 0.
std::optional<GeometryError> notSimple(const Outline& o) {
    const std::size_t n = o.size();
    if (n < 3) return o.fault(std::to_string(n) + (n == 1 ? " corner" : " corners") +
                              ": a polygon needs at least three");
    for (std::size_t i = 0; i < n; ++i)
        if (o.at(i).r < 0)
            return o.fault(o.line(i), "r = " + givenNumber(o.at(i).r) +
                                          " is below zero: the outline lies in the half-plane r >= 0");

    // Repeats: sorted by (r, z), equal corners fall side by side; the one
    // whose second occurrence comes first in the file is named.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](std::size_t i, std::size_t j) {
        return o.at(i).r < o.at(j).r || (o.at(i).r == o.at(j).r && o.at(i).z < o.at(j).z);
    };
    // A stable sort keeps equal corners in file order, so in each run of equal corners first <
    // second.
    std::stable_sort(order.begin(), order.end(), before);
    std::optional<std::pair<std::size_t, std::size_t>> repeat;
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t first = order[k - 1], second = order[k];
        // Sorted neighbours are either strictly ordered or equal, and only equal ones get past
        // this test.
        if (before(first, second)) continue;
        // The smallest second index wins: equal corners at 2, 5 and 9 give the pairs (2, 5) and
        // (5, 9), and corner 5 is named as repeating corner 2's line.
        if (!repeat || second < repeat->second) repeat = {first, second};
    }
    if (repeat) {
        const auto [first, second] = *repeat;
        // Only consecutive indices are "the one before"; a last corner equal to corner 0 is
        // reported as repeating corner 0's line.
        if (second == first + 1)
            return o.fault(o.line(second), "corner " + o.point(second) +
                                               " repeats the one before it: an edge of no length");
        return o.fault(o.line(second), "corner " + o.point(second) + " repeats line " +
                                           std::to_string(o.line(first)) + "'s");
    }

    const std::vector<Point> ring = o.points();
    const double size = outlineSize(ring);
    // A bounding box wider than the largest double gives an infinite size, and no usable tolerance
    // could be derived from it.
    if (!std::isfinite(size)) return o.fault("the outline spans more than the range of a double");
    // E.g. an outline 200 units across gives a tolerance of 2e-7 units, used for both short edges
    // and contacts.
    const double tolerance = kSmallestFeature * size;
    for (std::size_t i = 0; i < n; ++i)
        if (edgeLength(o, i) < tolerance)
            return o.fault(o.line(i), o.edge(i) + " is " + roundedLength(edgeLength(o, i), o.unit()) +
                                          " long, too short to resolve: under " + roundedNumber(kSmallestFeature) +
                                          " of the outline's size, " + roundedLength(size, o.unit()));
    if (const auto contact = selfContact(ring, tolerance)) {
        const std::size_t i = contact->first, j = contact->second;
        // A contact between adjacent edges is a fold at their shared corner: corner j for (i, i +
        // 1), and corner 0 for the wrap pair (0, n - 1).
        if (j == i + 1 || (i == 0 && j == n - 1)) {
            const std::size_t corner = j == i + 1 ? j : i;
            return o.fault(o.line(corner), "the outline turns back along itself at corner " + o.point(corner));
        }
        return o.fault(o.line(i), "the outline crosses or touches itself near " + o.roundedAt(contact->near) +
                                      ": " + o.edge(i) + " meets " + o.edge(j));
    }
    return std::nullopt;
}

// 3.: the front in z = 0.
std::optional<GeometryError> frontNotInAperture(const Outline& o) {
    // The foremost corner is the one with the highest z, with ties going to the lowest line.
    // Requiring exactly z = 0 of it checks both that no corner lies above the plane and that one
    // lies on it.
    std::size_t front = 0;
    for (std::size_t i = 1; i < o.size(); ++i)
        if (o.at(i).z > o.at(front).z || (o.at(i).z == o.at(front).z && o.line(i) < o.line(front))) front = i;
    if (o.at(front).z == 0) return std::nullopt;
    return o.fault(o.line(front), "the outline's foremost corner " + o.point(front) +
                                      " is not in the aperture plane: the horn's front must lie in z = 0");
}

// A stretch of the outline on the axis: corners first..last in ring order,
// going up the axis (the polygon runs clockwise by now). first == last for
// a corner that touches the axis alone.
struct OnAxis {
    std::size_t first, last;
};

std::vector<OnAxis> axisContacts(const Outline& o) {
    const std::size_t n = o.size();
    const auto onAxis = [&](std::size_t i) { return o.at(i).r == 0; };
    // Start the walk at a corner off the axis, so that no stretch wraps.
    std::size_t start = 0;
    while (onAxis(start)) ++start;
    std::vector<OnAxis> found;
    // k runs from 1 to n, so each index is visited once and the walk ends at start itself.
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (start + k) % n;
        if (!onAxis(i)) continue;
        // A corner on the axis extends the current stretch when the corner before it in ring order
        // ended that stretch; otherwise it opens a new stretch. E.g. on-axis corners 4, 5, 6 and 9
        // give {4, 6} and {9, 9}.
        if (!found.empty() && found.back().last == (i + n - 1) % n && onAxis((i + n - 1) % n)) {
            found.back().last = i;
        } else {
            found.push_back({i, i});
        }
    }
    return found;
}

// 4.: where the feed guide's short, face and wall are, if they are.
struct Guide {
    OnAxis shortOnAxis;
    std::size_t faceEnd;  // where the face meets the wall
    std::size_t wallTop;  // the wall's last corner
};

struct GuideSearch {
    std::optional<Guide> guide;
    std::optional<GeometryError> whyNot;  // for the stretch searched
};

GuideSearch guideBehind(const Outline& o, const OnAxis& stretch, double radius) {
    // The face must leave the stretch's upper end u along exactly z = zShort with r growing,
    // following any collinear corners on the way.
    const std::size_t u = stretch.last;
    const double zShort = o.at(u).z;
    std::size_t k = u;
    while (o.at(o.next(k)).z == zShort && o.at(o.next(k)).r > o.at(k).r) k = o.next(k);
    const std::size_t faceEnd = k;
    if (faceEnd == u)
        return {std::nullopt,
                o.fault(o.line(u), "no feed guide: from the axis at " + o.point(u) +
                                       " the outline runs to " + o.point(u + 1) + " (line " +
                                       std::to_string(o.line(u + 1)) + "), not straight out along z = " +
                                       givenNumber(zShort) + " as the short's face")};
    const double wallR = o.at(faceEnd).r;
    while (o.at(o.next(k)).r == wallR && o.at(o.next(k)).z > o.at(k).z) k = o.next(k);
    if (k == faceEnd)
        return {std::nullopt,
                o.fault(o.line(faceEnd), "no feed guide: the short's face ends at " + o.point(faceEnd) +
                                             " and the outline turns to " + o.point(faceEnd + 1) + " (line " +
                                             std::to_string(o.line(faceEnd + 1)) +
                                             "), not up along the guide's wall; the horn must open towards +z")};
    // Exact comparison with the guide line's double, as rule 4 requires.
    if (wallR != radius)
        return {std::nullopt, o.fault(o.line(faceEnd), "no feed guide of radius " + o.length(radius) +
                                                            ": the short's face meets a wall at r = " +
                                                            o.length(wallR))};
    return {Guide{stretch, faceEnd, k}, std::nullopt};
}

// The other places where the outline reaches the axis, named for where
// they lie against the guide.
GeometryError extraContact(const Outline& o, const OnAxis& stretch, const Guide& guide) {
    const double zLow = o.at(stretch.first).z, zHigh = o.at(stretch.last).z;
    const double zShort = o.at(guide.faceEnd).z, zTop = o.at(guide.wallTop).z;
    const std::string where = stretch.first == stretch.last
                                  ? "touches the axis at " + o.point(stretch.first)
                                  : "reaches the axis from " + o.point(stretch.first) + " to " +
                                        o.point(stretch.last);
    // The first test that holds decides. E.g. with the short at z = -5 and the wall top at -1: a
    // stretch up to -7 lies behind the short, one from -3 crosses the guide, one from -0.5 up to 0
    // closes the mouth, and one from -0.5 to -0.2 crosses the horn.
    const std::string what = zHigh < zShort ? "behind the short"
                             : zLow <= zTop ? "across the feed guide, in front of its short"
                             : zHigh == 0   ? "closing the horn's mouth"
                                            : "across the horn, in front of the feed guide";
    return o.fault(o.line(stretch.first), "the outline " + where + ", " + what +
                                              ": only the short at the back of the feed guide may reach the axis");
}

// 6.: an edge through the open box 0 < r < radius, zShort < z < zPort.
std::optional<Point> insideGuide(Point a, Point b, double radius, double zShort, double zPort) {
    // Clip ab to the closed box (Liang-Barsky); a piece left that is not
    // on the box's boundary passes through its inside, and so does its
    // midpoint.
    double t0 = 0, t1 = 1;
    const double d[2] = {b.r - a.r, b.z - a.z};
    // Per axis, the closed box: r in [0, radius] and z in [zShort, zPort].
    const double low[2] = {0, zShort}, high[2] = {radius, zPort}, start[2] = {a.r, a.z};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this pair of bounds either lies within them for its whole length
        // or misses the box.
        if (d[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return std::nullopt;
            continue;
        }
        // enter and leave are the values of t at which the line crosses the two bounds; t0 and t1
        // narrow to the part of ab inside both slabs.
        double enter = (low[axis] - start[axis]) / d[axis], leave = (high[axis] - start[axis]) / d[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    // An empty or single-point overlap leaves no length of ab inside the closed box.
    if (!(t0 < t1)) return std::nullopt;
    const double t = (t0 + t1) / 2;
    const Point mid{a.r + t * d[0], a.z + t * d[1]};
    // The open-box test lets edges pass that lie along the wall r = radius, the face z = zShort or
    // the axis, since their midpoints sit on the boundary. E.g. a = (0.5, -10), b = (0.5, 10),
    // radius 1, zShort -5, zPort -2: z enters at t = 0.25 and leaves at 0.4, and the midpoint
    // (0.5, -3.5) lies inside.
    if (mid.r > 0 && mid.r < radius && mid.z > zShort && mid.z < zPort) return mid;
    return std::nullopt;
}

}  // namespace

Checked<HornBody> profileHorn(const Profile& profile, const LengthScale& unit, std::string_view source) {
    Outline o(profile.corners, unit, source);
    if (auto e = notSimple(o)) return *e;
    // A positive area means counterclockwise. Reversing makes the ring clockwise, the order in
    // which guideBehind expects the face and wall to follow an axis stretch.
    if (signedArea(o.points()) > 0) o.reverse();
    if (auto e = frontNotInAperture(o)) return *e;

    const std::vector<OnAxis> contacts = axisContacts(o);
    std::vector<OnAxis> stretches;
    for (const OnAxis& c : contacts)
        if (c.first != c.last) stretches.push_back(c);
    if (stretches.empty()) {
        if (!contacts.empty())
            return o.fault(o.line(contacts[0].first),
                           "the outline touches the axis at the single point " + o.point(contacts[0].first) +
                               ": the feed guide's short must reach it along an edge");
        return o.fault("the outline never reaches the axis (r = 0): the feed guide needs a short across its back");
    }
    // Sorted by the z of their first corner, so the search below tries the lowest stretch first.
    std::sort(stretches.begin(), stretches.end(),
              [&](const OnAxis& x, const OnAxis& y) { return o.at(x.first).z < o.at(y.first).z; });
    // The guide behind the lowest stretch that has one with the port on
    // its wall; else the first with a guide, to say where its wall runs.
    std::optional<Guide> guide;
    for (const OnAxis& s : stretches) {
        const std::optional<Guide> found = guideBehind(o, s, profile.guideRadius).guide;
        if (!found) continue;
        // The first guide found is kept as a fallback, so that when no guide holds the port, the
        // port message can describe that guide's wall.
        if (!guide) guide = found;
        if (profile.portZ > o.at(found->faceEnd).z && profile.portZ <= o.at(found->wallTop).z) {
            guide = found;
            break;
        }
    }
    // No stretch has a guide, so the reason given is the lowest stretch's.
    if (!guide) return *guideBehind(o, stretches.front(), profile.guideRadius).whyNot;

    const double zShort = o.at(guide->faceEnd).z, zTop = o.at(guide->wallTop).z;
    if (!(profile.portZ > zShort && profile.portZ <= zTop))
        return o.fault(profile.portLine, "port z = " + givenNumber(profile.portZ) +
                                             " is not on the feed guide's wall, which runs from the short at z = " +
                                             givenNumber(zShort) + " to z = " + o.length(zTop));

    std::optional<GeometryError> extra;
    std::size_t extraLine = 0;
    for (const OnAxis& c : contacts) {
        // Single-corner contacts count too, and the contact whose first corner comes earliest in
        // the file is the one reported.
        if (c.first == guide->shortOnAxis.first && c.last == guide->shortOnAxis.last) continue;
        if (!extra || o.line(c.first) < extraLine) {
            extra = extraContact(o, c, *guide);
            extraLine = o.line(c.first);
        }
    }
    if (extra) return *extra;

    // Rule 6, applied to every edge including the closing one from corner n - 1 to corner 0.
    for (std::size_t i = 0; i < o.size(); ++i)
        if (const auto inside = insideGuide(o.at(i), o.at(i + 1), profile.guideRadius, zShort, profile.portZ))
            return o.fault(o.line(i), "metal inside the feed guide, between its short and the port: " + o.edge(i) +
                                          " passes " + o.roundedAt(*inside));

    std::optional<std::size_t> rim;
    for (std::size_t i = 0; i < o.size(); ++i)
        if (o.at(i).z == 0 && (!rim || o.at(i).r < o.at(*rim).r)) rim = i;
    // rim is set here: frontNotInAperture passed only a ring with a corner at exactly z = 0.
    if (profile.guideRadius > o.at(*rim).r)
        return o.fault(profile.guideLine, "guide radius " + o.length(profile.guideRadius) +
                                              " is above the aperture radius " + o.length(o.at(*rim).r) +
                                              " (line " + std::to_string(o.line(*rim)) +
                                              "): the feed guide is wider than the aperture");

    // The surface: from the short's centre round the outline to the
    // plate's outer face on the axis.
    Path path;
    // Starting at the stretch's upper end and stopping at its lower end leaves out the axis edges
    // between them, which lie inside the solid.
    const std::size_t from = guide->shortOnAxis.last, to = guide->shortOnAxis.first;
    for (std::size_t i = from;; i = o.next(i)) {
        // Scaling to metres can overflow a value that is finite in the user's unit, hence the
        // check.
        const Point p{o.at(i).r * unit.metres, o.at(i).z * unit.metres};
        if (!std::isfinite(p.r) || !std::isfinite(p.z))
            return o.fault(o.line(i), "corner " + o.point(i) + " is beyond the range of a double in metres");
        path.corners.push_back(p);
        if (i == to) break;
    }
    return HornBody{Surface{{std::move(path)}},
                    FeedGuide{profile.guideRadius * unit.metres, zShort * unit.metres, profile.portZ * unit.metres}};
}

Checked<HornBody> readProfileHorn(std::string_view text, const LengthScale& unit, std::string_view source) {
    Checked<Profile> profile = parseProfile(text, source);
    if (const auto* error = std::get_if<GeometryError>(&profile)) return *error;
    return profileHorn(std::get<Profile>(profile), unit, source);
}

}  // namespace fullwave
