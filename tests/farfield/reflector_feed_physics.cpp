// The reflector efficiencies of real horn patterns against a slow,
// obvious evaluation of the same definitions: composite Simpson on a
// uniform grid fine enough that the corners of |CO| at its nulls cost
// nothing that shows, and the best focus by a scan and golden-section
// search. Nothing of the product's panels, null search or Newton steps.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "aperture/horn_pattern.hpp"
#include "farfield/reflector_feed.hpp"
#include "numerics/golden_section.hpp"

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
// Simpson's error is h^4 f''''/180 where the pattern is smooth, but about
// h^2 |CO'| at a corner of |CO|: up to 1e-9 for the in-phase horn below,
// 3e-11 with ten times the intervals, against which the product's figures
// agree to 3e-11. The tolerance, 1e-8, is the reference's.
constexpr int kIntervals = 40000;

// Composite Simpson weights on [a, b] with kIntervals intervals.
struct Grid {
    std::vector<double> theta, weight;
};

Grid simpson(double a, double b) {
    Grid grid;
    const double h = (b - a) / kIntervals;
    for (int i = 0; i <= kIntervals; ++i) {
        grid.theta.push_back(a + h * i);
        grid.weight.push_back(h / 3 * (i == 0 || i == kIntervals ? 1 : i % 2 == 1 ? 4 : 2));
    }
    return grid;
}

struct Efficiencies {
    double spillover, polarisation, illumination, phase, phaseAtAperture, focus, phaseAtRoutinesFocus;
};

// The definitions as written, with cos and tan as they stand.
Efficiencies slowEfficiencies(const farfield::Pattern& pattern, double edge, double routinesFocus) {
    const Grid inside = simpson(0, edge), outside = simpson(edge, kPi);
    double within = 0, beyond = 0, co2 = 0, both2 = 0, coTan = 0;
    std::vector<Complex> g;
    std::vector<double> x;
    for (int i = 0; i <= kIntervals; ++i) {
        const double t = inside.theta[i], w = inside.weight[i];
        const farfield::FarField f = pattern.at(t);
        const Complex co = (f.e + f.h) / 2.0, xp = (f.e - f.h) / 2.0;
        within += w * (std::norm(f.e) + std::norm(f.h)) * std::sin(t);
        co2 += w * std::norm(co) * std::sin(t);
        both2 += w * (std::norm(co) + std::norm(xp)) * std::sin(t);
        coTan += w * std::abs(co) * std::tan(t / 2);
        g.push_back(w * co * std::tan(t / 2));
        x.push_back(1 - std::cos(t));
    }
    for (int i = 0; i <= kIntervals; ++i) {
        const farfield::FarField f = pattern.at(outside.theta[i]);
        beyond += outside.weight[i] * (std::norm(f.e) + std::norm(f.h)) * std::sin(outside.theta[i]);
    }
    auto phase = [&](double d) {
        Complex sum = 0;
        for (std::size_t i = 0; i < g.size(); ++i) sum += g[i] * std::polar(1.0, -2 * kPi * d * x[i]);
        return std::norm(sum) / (coTan * coTan);
    };
    // The lobes of eta_phi in d are 1 / (1 - cos theta0) wavelengths wide:
    // a scan at a tenth of that from 5 wavelengths before the aperture to
    // 25 behind (the horns below have their best foci within 16), then
    // golden section between the best sample's neighbours.
    const double step = 0.1 / (1 - std::cos(edge));
    double best = -5;
    for (double d = -5; d <= 25; d += step)
        if (phase(d) > phase(best)) best = d;
    const numerics::Maximum top = numerics::goldenSectionMaximum(phase, best - step, best + step, 1e-8);
    return {within / (within + beyond), co2 / both2, 2 * std::pow(coTan / std::tan(edge / 2), 2) / co2,
            top.value, phase(0), top.x, phase(routinesFocus)};
}

struct HornCase {
    double ka, s, edgeDeg;
};

class HornFeed : public testing::TestWithParam<HornCase> {};

TEST_P(HornFeed, AgreesWithTheSlowDefinitions) {
    const auto [ka, s, edgeDeg] = GetParam();
    const aperture::HornPattern pattern(ka, s);
    const farfield::FeedEfficiencies eta = farfield::ReflectorFeed(pattern).at(edgeDeg * kDegree);
    const Efficiencies slow = slowEfficiencies(pattern, edgeDeg * kDegree, eta.focusWavelengths);
    EXPECT_NEAR(eta.spillover, slow.spillover, 1e-8);
    EXPECT_NEAR(eta.polarisation, slow.polarisation, 1e-8);
    EXPECT_NEAR(eta.illumination, slow.illumination, 1e-8);
    EXPECT_NEAR(eta.phase, slow.phase, 1e-8);
    EXPECT_NEAR(eta.phaseAtAperture, slow.phaseAtAperture, 1e-8);
    // The routine's focus is a best one. An in-phase CO is real, so that
    // eta_phi(d) = eta_phi(-d): there two foci are best, either side of the
    // aperture. Elsewhere the two searches meet; eta_phi is flat at its top,
    // and golden section finds d to about 1e-7 of a lobe.
    EXPECT_NEAR(slow.phaseAtRoutinesFocus, slow.phase, 1e-8);
    EXPECT_NEAR(s == 0 ? std::abs(eta.focusWavelengths) : eta.focusWavelengths, std::abs(slow.focus),
                1e-6 / (1 - std::cos(edgeDeg * kDegree)));
}

INSTANTIATE_TEST_SUITE_P(Table, HornFeed,
                         testing::Values(
                             // In phase: CO is real and passes through zero at its nulls.
                             HornCase{10.6, 0, 90}, HornCase{10.6, 0, 20},
                             // The validation horn and its neighbours.
                             HornCase{9.42, 0.225, 30}, HornCase{9.42, 0.225, 60}, HornCase{9.42, 0.225, 90},
                             HornCase{4, 0.05, 70}, HornCase{30, 0.75, 20}, HornCase{30, 0.4, 85}));

// A horn field with its cross-polarisation taken away: A = B = P_H.
class HPlaneEverywhere final : public farfield::Pattern {
public:
    explicit HPlaneEverywhere(const aperture::HornPattern& horn) : horn_(horn) {}
    farfield::FarField at(double theta) const override {
        const Complex h = horn_.at(theta).h;
        return {h, h, 0};
    }
    double directivityDb() const override { return 0; }
    double scanScale() const override { return horn_.scanScale(); }

private:
    const aperture::HornPattern& horn_;
};

// Without cross-polarisation the product of the four is the single
// integral cot^2(theta0/2) |int_0^theta0 sqrt(G) tan(theta/2) dtheta|^2, G the
// co-polar directivity 2 |A|^2 / int_0^pi |A|^2 sin(theta) dtheta with the
// field referred to the focus.
TEST(SingleIntegral, EqualsTheProductOfTheFour) {
    const aperture::HornPattern horn(12, 0.35);
    const HPlaneEverywhere pattern(horn);
    const farfield::ReflectorFeed feed(pattern);
    for (const double edgeDeg : {25.0, 50.0, 75.0}) {
        const double edge = edgeDeg * kDegree;
        const farfield::FeedEfficiencies eta = feed.at(edge);
        const Grid whole = simpson(0, kPi);
        double total = 0;
        for (int i = 0; i <= kIntervals; ++i)
            total += whole.weight[i] * std::norm(pattern.at(whole.theta[i]).e) * std::sin(whole.theta[i]);
        for (const double focus : {eta.focusWavelengths, 0.0}) {
            const Grid inside = simpson(0, edge);
            Complex sum = 0;
            for (int i = 0; i <= kIntervals; ++i) {
                const double t = inside.theta[i];
                const Complex rootG = std::sqrt(2 / total) * pattern.at(t).e;
                sum += inside.weight[i] * rootG * std::polar(1.0, -2 * kPi * focus * (1 - std::cos(t))) * std::tan(t / 2);
            }
            const double single = std::norm(sum) / std::pow(std::tan(edge / 2), 2);
            const double product = eta.spillover * eta.polarisation * eta.illumination *
                                   (focus == 0 ? eta.phaseAtAperture : eta.phase);
            EXPECT_NEAR(product, single, 1e-9) << edgeDeg << " deg, focus " << focus;
        }
        EXPECT_NEAR(eta.polarisation, 1, 1e-15);
    }
}

}  // namespace
