// The reflector efficiencies of feeds whose efficiencies have closed forms,
// through the routine that serves the horn.

#include "farfield/reflector_feed.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "farfield/best_edge_angle.hpp"
#include "farfield/feed_patterns.hpp"
#include "numerics/golden_section.hpp"

namespace {

using feed::kPi;

constexpr double kDegree = kPi / 180;
// The routine's promise for every efficiency, 1e-10; the closed forms
// below hold to 1e-13.
constexpr double kEfficiencyTolerance = 1e-10;

// 1 - cos(theta0), without cancellation.
double rimDrop(double edge) { return 2 * std::sin(edge / 2) * std::sin(edge / 2); }

// int_0^theta0 cos^m(theta) sin(theta) dtheta = (1 - c0^(m+1)) / (m + 1).
double cosineMoment(int m, double edge) { return -std::expm1((m + 1) * std::log1p(-rimDrop(edge))) / (m + 1); }

// int_0^theta0 cos^q(theta) tan(theta/2) dtheta = int_c0^1 c^q / (1 + c) dc,
// by J_q + J_(q-1) = (1 - c0^q) / q from J_0 = ln(2 / (1 + c0)).
double cosineTaper(int q, double edge) {
    double j = -std::log1p(-rimDrop(edge) / 2);
    for (int n = 1; n <= q; ++n) j = -std::expm1(n * std::log1p(-rimDrop(edge))) / n - j;
    return j;
}

double cotSquared(double edge) { return 1 / std::pow(std::tan(edge / 2), 2); }

// --- Cosine-power feeds: A = cos^p, B = cos^q in front, nothing behind ---

struct CosineCase {
    int p, q;
    double edgeDeg;
};

class CosinePowerFeed : public testing::TestWithParam<CosineCase> {};

TEST_P(CosinePowerFeed, EveryEfficiencyIsItsClosedForm) {
    const auto [p, q, edgeDeg] = GetParam();
    const double edge = edgeDeg * kDegree;
    const feed::CosinePower pattern(p, q);
    const farfield::FeedEfficiencies eta = farfield::ReflectorFeed(pattern).at(edge);

    // CO = (cos^p + cos^q)/2, XP = (cos^p - cos^q)/2.
    const double total = 1.0 / (2 * p + 1) + 1.0 / (2 * q + 1);
    const double both = cosineMoment(2 * p, edge) + cosineMoment(2 * q, edge);
    const double co = (cosineMoment(2 * p, edge) + 2 * cosineMoment(p + q, edge) + cosineMoment(2 * q, edge)) / 4;
    const double coTaper = (cosineTaper(p, edge) + cosineTaper(q, edge)) / 2;

    EXPECT_NEAR(eta.spillover, both / total, kEfficiencyTolerance);
    EXPECT_NEAR(eta.polarisation, co / (both / 2), kEfficiencyTolerance);
    EXPECT_NEAR(eta.illumination, 2 * cotSquared(edge) * coTaper * coTaper / co, kEfficiencyTolerance);
    // A real, positive CO is in phase at the aperture centre.
    EXPECT_NEAR(eta.phase, 1, kEfficiencyTolerance);
    EXPECT_NEAR(eta.phaseAtAperture, 1, kEfficiencyTolerance);
    EXPECT_NEAR(eta.focusWavelengths, 0, 1e-9);
    EXPECT_NEAR(eta.edgeTaperEDb, 20 * p * std::log10(std::cos(edge)), 1e-12);
    EXPECT_NEAR(eta.edgeTaperHDb, 20 * q * std::log10(std::cos(edge)), 1e-12);
    if (p == q) {
        EXPECT_NEAR(eta.spillover, -std::expm1((2 * q + 1) * std::log(std::cos(edge))), kEfficiencyTolerance);
        EXPECT_NEAR(eta.polarisation, 1, kEfficiencyTolerance);
        EXPECT_NEAR(eta.aperture(), 2 * (2 * q + 1) * cotSquared(edge) * std::pow(cosineTaper(q, edge), 2),
                    kEfficiencyTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CosinePowerFeed,
                         testing::Values(CosineCase{1, 1, 60}, CosineCase{2, 2, 45}, CosineCase{6, 6, 30},
                                         CosineCase{20, 20, 20}, CosineCase{2, 2, 90}, CosineCase{10, 10, 0.5},
                                         // Cross-polarised: E and H beams of different widths.
                                         CosineCase{4, 2, 50}, CosineCase{3, 8, 35}, CosineCase{12, 5, 90}));

// --- The uniform illuminator: sec^2(theta/2) out to the rim ---

TEST(UniformIllumination, LightsTheApertureWithoutLoss) {
    for (const double edgeDeg : {1.0, 30.0, 63.0, 90.0}) {
        const double edge = edgeDeg * kDegree;
        const feed::UniformIllumination pattern(edge);
        const farfield::FeedEfficiencies eta = farfield::ReflectorFeed(pattern).at(edge);
        EXPECT_NEAR(eta.illumination, 1, kEfficiencyTolerance) << edgeDeg;
        EXPECT_NEAR(eta.spillover, 1, kEfficiencyTolerance) << edgeDeg;
        EXPECT_NEAR(eta.aperture(), 1, kEfficiencyTolerance) << edgeDeg;
        // The rim is brighter than the axis.
        EXPECT_NEAR(eta.edgeTaperEDb, -40 * std::log10(std::cos(edge / 2)), 1e-12) << edgeDeg;
    }
}

// --- A pure phase error: a Huygens source behind or before the aperture ---

struct DisplacedCase {
    double d;  // wavelengths behind the aperture
    double edgeDeg;
};

class DisplacedSource : public testing::TestWithParam<DisplacedCase> {};

TEST_P(DisplacedSource, BestFocusIsTheSourceAndTheApertureCentreLosesASinc) {
    const auto [d, edgeDeg] = GetParam();
    const double edge = edgeDeg * kDegree;
    const farfield::FeedEfficiencies eta = farfield::ReflectorFeed(feed::DisplacedHuygensSource(d)).at(edge);
    const double x = rimDrop(edge);
    const double half = kPi * d * x;  // half the source's phase at the rim
    const double sinc = half == 0 ? 1 : std::sin(half) / half;
    EXPECT_NEAR(eta.focusWavelengths, d, 1e-9);
    EXPECT_NEAR(eta.phase, 1, kEfficiencyTolerance);
    EXPECT_NEAR(eta.phaseAtAperture, sinc * sinc, kEfficiencyTolerance);
    // |CO| = 1 + cos theta: spillover 1 - cos^6(theta0/2), and the
    // illumination 6 (1 + c0)(1 - c0) / (8 - (1 + c0)^3).
    const double y = x / 2;
    EXPECT_NEAR(eta.spillover, y * (3 - 3 * y + y * y), kEfficiencyTolerance);
    EXPECT_NEAR(eta.illumination, 6 * (2 - x) / (12 - 6 * x + x * x), kEfficiencyTolerance);
    EXPECT_NEAR(eta.polarisation, 1, kEfficiencyTolerance);
    EXPECT_NEAR(eta.aperture(), 0.75 * std::pow(std::sin(edge), 2), kEfficiencyTolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplacedSource,
                         testing::Values(DisplacedCase{0, 60}, DisplacedCase{0.7, 60}, DisplacedCase{2.3, 45},
                                         DisplacedCase{-1.5, 80}, DisplacedCase{12, 25}, DisplacedCase{3, 90},
                                         DisplacedCase{0.25, 5}));

// --- f/D and the edge angle ---

TEST(FOverD, ConvertsBothWays) {
    EXPECT_NEAR(farfield::fOverD(kPi / 2), 0.25, 1e-16);
    EXPECT_NEAR(farfield::edgeAngleOfFOverD(0.25), kPi / 2, 1e-15);
    for (const double fd : {0.3, 0.4, 0.5, 1.0, 3.0, 25.0})
        EXPECT_NEAR(farfield::fOverD(farfield::edgeAngleOfFOverD(fd)), fd, 1e-14 * fd) << fd;
    // tan(theta0/2) = D / (4f): f/D = 0.4 is 64.01 degrees.
    EXPECT_NEAR(farfield::edgeAngleOfFOverD(0.4) / kDegree, 2 * std::atan(0.625) / kDegree, 1e-12);
}

// --- The best edge angle ---

TEST(BestEdgeAngle, OfACosinePowerFeedIsTheClosedFormsMaximum) {
    for (const int q : {1, 2, 6}) {
        const feed::CosinePower pattern(q, q);
        const farfield::ReflectorFeed feed(pattern);
        auto closedForm = [&](double edge) {
            return 2 * (2 * q + 1) * cotSquared(edge) * std::pow(cosineTaper(q, edge), 2);
        };
        const numerics::Maximum expected = numerics::goldenSectionMaximum(closedForm, 5 * kDegree, 89 * kDegree, 1e-10);
        // The bracket of a scan row either side, as the program hands it over.
        const double row = std::round(expected.x / kDegree);
        const farfield::FeedEfficiencies best = farfield::bestEdgeAngle(feed, (row - 1) * kDegree, (row + 1) * kDegree);
        EXPECT_NEAR(best.aperture(), expected.value, kEfficiencyTolerance) << q;
        EXPECT_NEAR(best.edgeAngle, expected.x, 1e-5) << q;
    }
}

TEST(BestEdgeAngle, AtTheEndOfABracketThatClimbsThroughIt) {
    // The Huygens source's efficiency, 0.75 sin^2(theta0), rises up to 90 degrees.
    const feed::DisplacedHuygensSource pattern(0.5);
    const farfield::ReflectorFeed feed(pattern);
    const farfield::FeedEfficiencies best = farfield::bestEdgeAngle(feed, 70 * kDegree, 90 * kDegree);
    EXPECT_EQ(best.edgeAngle, kPi / 2);
    EXPECT_NEAR(best.aperture(), 0.75, kEfficiencyTolerance);
}

}  // namespace
