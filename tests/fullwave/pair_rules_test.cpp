// The segment-pair rules on the singularities they are made for, against
// closed forms on the unit square:
//   int int log|u - v|           = -3/2          (a segment with itself)
//   int int 1 / max(u, v)        = 2             (a pole's corner)
//   int int 1 / (u + v)          = 2 log 2       (degree -1 at a shared node)
//   int int log(u^2 + v^2) / 2   = (log 2 - 3 + pi / 2) / 2  (a right-angled corner)
// to the accuracy pair_rules.hpp claims for the default orders.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fullwave/pair_rules.hpp"

namespace {

using fullwave::Element;
using fullwave::PairPoint;

// Two segments: p from (1, 0) to (1, 1); q continues it or turns.
Element element(fullwave::Point a, fullwave::Point b) {
    const double length = std::hypot(b.r - a.r, b.z - a.z);
    return {a, b, length, (b.r - a.r) / length, (b.z - a.z) / length, {-1, -1}, {-1, -1}};
}

template <class F>
double integrate(const fullwave::PairRule& rule, const F& f) {
    double sum = 0;
    for (const PairPoint& p : rule.points) sum += p.w * f(p.u, p.v);
    return sum;
}

TEST(PairRules, WeightsSumToTheSquaresArea) {
    const Element p = element({1, 0}, {1, 1}), q = element({1, 1}, {2, 1}), far = element({5, 0}, {5, 1});
    for (const auto* rule : {&fullwave::pairRule(p, p, true), &fullwave::pairRule(p, q, false),
                             &fullwave::pairRule(p, far, false)})
        EXPECT_NEAR(integrate(*rule, [](double, double) { return 1.0; }), 1, 1e-13);
}

TEST(PairRules, SelfRuleIntegratesTheDiagonalLogarithm) {
    const Element p = element({1, 0}, {1, 1});
    const auto& rule = fullwave::pairRule(p, p, true);
    EXPECT_NEAR(integrate(rule, [](double u, double v) { return std::log(std::abs(u - v)); }), -1.5, 3e-5);
}

TEST(PairRules, SelfRuleAtAPoleIntegratesItsCorner) {
    // The pole at u = v = 0: the kernel grows like 1 / max(rho, rho').
    const Element pole = element({0, 0}, {1, 0});
    const auto& rule = fullwave::pairRule(pole, pole, true);
    EXPECT_NEAR(integrate(rule, [](double u, double v) { return 1 / std::max(u, v); }), 2, 1e-12);
    // A pole at the segment's end b: the rule turns round.
    const Element south = element({1, 0}, {0, 0});
    const auto& reversed = fullwave::pairRule(south, south, true);
    EXPECT_NEAR(integrate(reversed, [](double u, double v) { return 1 / std::max(1 - u, 1 - v); }), 2, 1e-12);
}

TEST(PairRules, TouchingRuleIntegratesADegreeMinusOneCorner) {
    // p ends where q starts: the singular corner is u = 1, v = 0.
    const Element p = element({1, 0}, {1, 1}), q = element({1, 1}, {2, 1});
    const auto& rule = fullwave::pairRule(p, q, false);
    EXPECT_NEAR(integrate(rule, [](double u, double v) { return 1 / ((1 - u) + v); }), 2 * std::log(2.0), 1e-7);
    // And the logarithm of the distance across the right-angled corner.
    const auto logDistance = [](double u, double v) { return 0.5 * std::log((1 - u) * (1 - u) + v * v); };
    // Closed form: int_0^1 int_0^1 log(x^2 + y^2) / 2 = (log 2 - 3 + pi / 2) / 2.
    EXPECT_NEAR(integrate(rule, logDistance), (std::log(2.0) - 3 + std::numbers::pi / 2) / 2, 5e-6);
}

TEST(PairRules, SingularRulesCarryTheExactSeparation) {
    // Where u and v agree to every digit the rule still knows u - v.
    const Element p = element({1, 0}, {1, 1}), q = element({1, 1}, {2, 1});
    for (const PairPoint& point : fullwave::pairRule(p, p, true).points) {
        EXPECT_NE(point.du, 0.0);
        EXPECT_NEAR(point.du, point.u - point.v, 1e-15);
    }
    for (const PairPoint& point : fullwave::pairRule(p, q, false).points) {
        EXPECT_NEAR(point.du, point.u - 1, 1e-15);  // p's end b is the corner
        EXPECT_NEAR(point.dv, point.v, 1e-15);      // q's start a
    }
}

TEST(PairRules, DistanceSelectsTheRule) {
    const Element p = element({1, 0}, {1, 1});
    const fullwave::PairOrders orders;
    const auto size = [&](fullwave::Point a, fullwave::Point b) {
        return fullwave::pairRule(p, element(a, b), false, orders).points.size();
    };
    EXPECT_EQ(size({1.5, 0}, {1.5, 1}), static_cast<std::size_t>(orders.nearOrder * orders.nearOrder));
    EXPECT_EQ(size({3, 0}, {3, 1}), static_cast<std::size_t>(orders.middleOrder * orders.middleOrder));
    EXPECT_EQ(size({6, 0}, {6, 1}), static_cast<std::size_t>(orders.farOrder * orders.farOrder));
    EXPECT_EQ(size({20, 0}, {20, 1}), static_cast<std::size_t>(orders.distantOrder * orders.distantOrder));
    EXPECT_DOUBLE_EQ(fullwave::segmentDistance(p, element({4, 2}, {4, 5})), std::hypot(3.0, 1.0));
}

}  // namespace
