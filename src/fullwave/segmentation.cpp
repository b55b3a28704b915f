/*
 * Cuts each path of a surface into straight segments no longer than wavelength / perWavelength,
 * piece by piece, so every corner stays a node. segmentCount then reads the segment total back
 * from the node lists.
 */
#include "fullwave/segmentation.hpp"

#include <algorithm>
#include <cmath>

namespace fullwave {

Segmented segment(const Surface& surface, double wavelength, double perWavelength) {
    const double longest = wavelength / perWavelength;
    Segmented cut;
    for (const Path& path : surface.paths) {
        std::vector<Point> nodes{path.corners.front()};
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Point a = path.corners[i - 1], b = path.corners[i];
            const double length = std::hypot(b.r - a.r, b.z - a.z);
            // ceil(length / longest) segments, at least one: a length of 0.25 with longest 0.1
            // gives three, with interior nodes at u = 1/3 and 2/3.
            const int pieces = std::max(1, static_cast<int>(std::ceil(length / longest)));
            for (int k = 1; k < pieces; ++k) {
                const double u = static_cast<double>(k) / pieces;
                nodes.push_back({a.r + u * (b.r - a.r), a.z + u * (b.z - a.z)});
            }
            nodes.push_back(b);  // the corner itself, exactly
        }
        cut.nodes.push_back(std::move(nodes));
    }
    return cut;
}

int segmentCount(const Segmented& cut) {
    int count = 0;
    for (const auto& nodes : cut.nodes) count += static_cast<int>(nodes.size()) - 1;
    return count;
}

}  // namespace fullwave
