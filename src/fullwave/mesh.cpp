/*
 * Numbers the unknowns of each path of the cut and builds one straight element between each pair
 * of consecutive nodes, recording the unknowns of its two end triangles. A closed path's last
 * element wraps back onto the first node's unknowns.
 */
#include "fullwave/mesh.hpp"

#include <cmath>

namespace fullwave {

Mesh buildMesh(const Segmented& cut, int firstUnknown) {
    Mesh mesh;
    int next = firstUnknown;
    for (const std::vector<Point>& nodes : cut.nodes) {
        const std::size_t n = nodes.size();
        // A path counts as a loop only when its first and last points are exactly equal.
        const bool loop = nodes.front().r == nodes.back().r && nodes.front().z == nodes.back().z;
        // Distinct nodes: a loop's last repeats its first.
        const std::size_t distinct = loop ? n - 1 : n;
        std::vector<int> t(distinct, -1), phi(distinct, -1);
        for (std::size_t k = 0; k < distinct; ++k) {
            // Example: an open path of 4 nodes, both ends off the axis, gets t at k = 1, 2 and phi
            // at all four: 6 unknowns.
            const bool end = !loop && (k == 0 || k == n - 1);
            const bool pole = end && nodes[k].r == 0;
            if (!end) t[k] = next++;
            if (!pole) phi[k] = next++;
            if (t[k] >= 0 || phi[k] >= 0) mesh.nodes.push_back({nodes[k], t[k], phi[k]});
        }
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const Point a = nodes[k], b = nodes[k + 1];
            const double length = std::hypot(b.r - a.r, b.z - a.z);
            // Wraps only on a loop's last element (k + 1 = distinct gives 0); on an open path k +
            // 1 < distinct.
            const std::size_t kb = (k + 1) % distinct;
            mesh.elements.push_back({a, b, length, (b.r - a.r) / length, (b.z - a.z) / length,
                                     {t[k], t[kb]}, {phi[k], phi[kb]}});
        }
    }
    // Counts only this mesh's unknowns, though their indices start at firstUnknown.
    mesh.unknowns = next - firstUnknown;
    return mesh;
}

}  // namespace fullwave
