#pragma once
// What the geometry tests share: units, the file reader, the body or the
// message out of a Checked result, and the test that the air lies on the
// left of every path.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"
#include "fullwave/length_scale.hpp"

namespace fullwave::testing {

inline constexpr LengthScale kMm{0.001, "mm"};
inline constexpr LengthScale kCm{0.01, "cm"};
inline constexpr LengthScale kIn{0.0254, "in"};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The body, or a failed test naming the message.
inline HornBody bodyOf(const Checked<HornBody>& checked) {
    if (const auto* error = std::get_if<GeometryError>(&checked)) {
        ADD_FAILURE() << "no body: " << error->line;
        return {};
    }
    return std::get<HornBody>(checked);
}

// The message, or a failed test if a body came out.
inline std::string messageOf(const Checked<HornBody>& checked) {
    if (const auto* error = std::get_if<GeometryError>(&checked)) return error->line;
    ADD_FAILURE() << "a body where a message was expected";
    return {};
}

// Even-odd rule: a horizontal ray from p towards +r.
inline bool inside(Point p, const std::vector<Point>& ring) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point a = ring[i], b = ring[j];
        if ((a.z > p.z) != (b.z > p.z) && p.r < a.r + (p.z - a.z) / (b.z - a.z) * (b.r - a.r)) in = !in;
    }
    return in;
}

// Across the middle of every piece, a small step along n = (-dz, dr)/|t|
// lands in the air and a step against it in the metal, the solid being
// the ring (the path closed along the axis).
inline void expectAirOnLeft(const Path& path, const std::vector<Point>& metal, double step) {
    for (std::size_t k = 0; k + 1 < path.corners.size(); ++k) {
        const Point a = path.corners[k], b = path.corners[k + 1];
        const double length = std::hypot(b.r - a.r, b.z - a.z);
        const Point mid{(a.r + b.r) / 2, (a.z + b.z) / 2};
        const Point n{-(b.z - a.z) / length, (b.r - a.r) / length};
        EXPECT_FALSE(inside({mid.r + step * n.r, mid.z + step * n.z}, metal)) << "piece " << k << ": metal on the left";
        EXPECT_TRUE(inside({mid.r - step * n.r, mid.z - step * n.z}, metal)) << "piece " << k << ": air on the right";
    }
}

}  // namespace fullwave::testing
