#include "fullwave/pair_rules.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "fullwave/ring_integrals.hpp"

namespace fullwave {
namespace {

std::vector<PairPoint> tensor(int n) {
    const numerics::Quadrature& q = gaussRule(n);
    std::vector<PairPoint> rule;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) rule.push_back({q.t[i], q.t[j], q.w[i] * q.w[j], 0, 0});
    return rule;
}

// Duffy from the corner (cu, cv) in {0, 1}^2.
std::vector<PairPoint> touching(int n, int cu, int cv) {
    const numerics::Quadrature& q = gaussRule(n);
    std::vector<PairPoint> rule;
    for (int i = 0; i < n; ++i) {
        const double s = q.t[i], x = s * s * s;
        for (int j = 0; j < n; ++j) {
            const double y = q.t[j];
            const double w = 3 * s * s * x * q.w[i] * q.w[j];  // dx = 3 s^2 ds, Jacobian x
            for (const auto& [u, v] : {std::pair{x, x * y}, std::pair{x * y, x}})
                rule.push_back({cu ? 1 - u : u, cv ? 1 - v : v, w, cu ? -u : u, cv ? -v : v});
        }
    }
    return rule;
}

// The diagonal split into two triangles, each Duffy from the corner
// (c, c), the distance from the diagonal graded by y = r^4.
std::vector<PairPoint> self(int n, int c) {
    const numerics::Quadrature& q = gaussRule(n);
    std::vector<PairPoint> rule;
    for (int i = 0; i < n; ++i) {
        const double s = q.t[i], x = s * s * s;
        for (int j = 0; j < n; ++j) {
            const double r = q.t[j], y = r * r * r * r;
            const double w = 12 * s * s * x * r * r * r * q.w[i] * q.w[j];  // dx dy = 12 s^2 r^3 ds dr, Jacobian x
            const double near = x * (1 - y), gap = x * y;
            rule.push_back({c ? 1 - x : x, c ? 1 - near : near, w, c ? -gap : gap, 0});
            rule.push_back({c ? 1 - near : near, c ? 1 - x : x, w, c ? gap : -gap, 0});
        }
    }
    return rule;
}

bool same(Point a, Point b) { return a.r == b.r && a.z == b.z; }

double pointToSegment(Point p, const Element& e) {
    const double dr = p.r - e.a.r, dz = p.z - e.a.z;
    const double along = std::clamp(dr * e.tr + dz * e.tz, 0.0, e.length);
    return std::hypot(dr - along * e.tr, dz - along * e.tz);
}

}  // namespace

double segmentDistance(const Element& p, const Element& q) {
    return std::min({pointToSegment(p.a, q), pointToSegment(p.b, q), pointToSegment(q.a, p),
                     pointToSegment(q.b, p)});
}

const PairRule& pairRule(const Element& p, const Element& q, bool isSelf, const PairOrders& orders) {
    // kind: 0 self, 1 touching, 2 near, 3 middle, 4 far, 5 distant; a and b the corner.
    int kind, a = 0, b = 0, n;
    if (isSelf) {
        kind = 0;
        a = b = (p.b.r == 0 && p.a.r != 0) ? 1 : 0;
        n = orders.singular;
    } else if (same(p.a, q.a) || same(p.a, q.b) || same(p.b, q.a) || same(p.b, q.b)) {
        kind = 1;
        a = same(p.a, q.a) || same(p.a, q.b) ? 0 : 1;
        b = same(q.a, p.a) || same(q.a, p.b) ? 0 : 1;
        n = orders.singular;
    } else {
        const double ratio = segmentDistance(p, q) / std::max(p.length, q.length);
        kind = ratio < kNearDistance ? 2 : ratio < kMiddleDistance ? 3 : ratio < kFarDistance ? 4 : 5;
        n = kind == 2 ? orders.nearOrder : kind == 3 ? orders.middleOrder : kind == 4 ? orders.farOrder : orders.distantOrder;
    }
    // Near the axis the logarithm's coefficient 1 / rho changes across the
    // segment, and at a pole the kernel turns into 1 / max(rho, rho'): more
    // points than a plain diagonal for the same accuracy.
    const auto nearAxis = [](const Element& e) { return std::min(e.a.r, e.b.r) < kNearAxis * e.length; };
    if (kind <= 1 && (nearAxis(p) || nearAxis(q))) n += kPoleExtraOrder;
    using Key = std::tuple<int, int, int, int>;
    static std::map<Key, PairRule> rules;
    static std::mutex guard;
    const Key key{kind, a, b, n};
    std::lock_guard<std::mutex> lock(guard);
    auto found = rules.find(key);
    if (found != rules.end()) return found->second;
    PairRule rule{static_cast<PairKind>(kind), kind == 0 ? self(n, a) : kind == 1 ? touching(n, a, b) : tensor(n)};
    return rules.emplace(key, std::move(rule)).first->second;
}

}  // namespace fullwave
