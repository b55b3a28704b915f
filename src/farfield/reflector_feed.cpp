#include "farfield/reflector_feed.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "farfield/level_crossing.hpp"
#include "farfield/phase_centre.hpp"
#include "numerics/gauss_legendre.hpp"
#include "numerics/golden_section.hpp"

namespace farfield {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kQuarterTurn = kPi / 2;

constexpr int kPanelNodes = 16;
constexpr double kPanelPhase = 2;  // radians of the integrand's phase across one panel, at most
// The scan for the minima of |CO|^2: nulls are about pi apart in u.
constexpr double kNullScanU = 0.05;
constexpr double kNullWidth = 1e-9;  // radians
// The panels next to a null: each a quarter of the one before, twelve of
// them, the last 6e-8 of the first.
constexpr int kGradedPanels = 12;
constexpr double kGrading = 0.25;
// The focus search's start: the CO phase fitted at no fewer than this many
// points, 0.1 degree apart where the beam is wide enough.
constexpr int kFewestFitPoints = 32;
constexpr double kFitStep = kPhaseFitStep * kPi / 180;
// eta_phi(psi) has lobes 2 pi wide in the rim phase psi.
constexpr int kFocusLobes = 4;
constexpr int kFocusStepsPerLobe = 16;
// Newton's method converges in a handful of steps; bisection alone would
// take about 55 to reach adjacent doubles.
constexpr int kMostFocusSteps = 60;

// The 45 degree fields of Ludwig's third definition.
std::complex<double> copolar(const FarField& field) { return (field.e + field.h) / 2.0; }
std::complex<double> crossPolar(const FarField& field) { return (field.e - field.h) / 2.0; }

double squared(double x) { return x * x; }

// 1 - cos(theta), formed without cancellation near the axis.
double drop(double theta) { return 2 * squared(std::sin(theta / 2)); }

const numerics::Quadrature& panelRule() {
    static const numerics::Quadrature rule = numerics::gaussLegendre(kPanelNodes);
    return rule;
}

// Appends the edges of panels over [a, b], a already in `edges`: equal
// panels at most `width` wide, and at an end that is a null of CO the
// panel there divided geometrically towards it.
void appendPanels(std::vector<double>& edges, double a, double b, double width, bool nullAtA, bool nullAtB) {
    const int n = std::max(nullAtA && nullAtB ? 2 : 1, static_cast<int>(std::ceil((b - a) / width)));
    const double h = (b - a) / n;
    for (int k = 1; k <= n; ++k) {
        if (k == 1 && nullAtA)
            for (int g = kGradedPanels; g >= 1; --g) edges.push_back(a + h * std::pow(kGrading, g));
        if (k == n && nullAtB)
            for (int g = 1; g <= kGradedPanels; ++g) edges.push_back(b - h * std::pow(kGrading, g));
        edges.push_back(k == n ? b : a + (b - a) * (static_cast<double>(k) / n));
    }
}

// Calls node(theta, weight) for every node of the panels between `edges`.
template <class Node>
void forEachNode(const std::vector<double>& edges, const Node& node) {
    const numerics::Quadrature& rule = panelRule();
    for (std::size_t p = 1; p < edges.size(); ++p) {
        const double lo = edges[p - 1], width = edges[p] - lo;
        for (int i = 0; i < kPanelNodes; ++i) node(lo + width * rule.t[i], width * rule.w[i]);
    }
}

// I[a, b](|A|^2 + |B|^2) on equal panels of at most `width`.
double power(const Pattern& pattern, double a, double b, double width) {
    if (!(a < b)) return 0;
    std::vector<double> edges{a};
    appendPanels(edges, a, b, width, false, false);
    double sum = 0;
    forEachNode(edges, [&](double theta, double weight) {
        const FarField field = pattern.at(theta);
        sum += weight * (std::norm(field.e) + std::norm(field.h)) * std::sin(theta);
    });
    return sum;
}

}  // namespace

double fOverD(double edgeAngle) { return 1 / (4 * std::tan(edgeAngle / 2)); }

double edgeAngleOfFOverD(double fOverD) { return 2 * std::atan(1 / (4 * fOverD)); }

ReflectorFeed::ReflectorFeed(const Pattern& pattern) : pattern_(pattern) {
    auto coPower = [&](double theta) { return std::norm(copolar(pattern.at(theta))); };
    const double kR = pattern.scanScale();

    const double tenDb = kTenthPower * coPower(0);
    const double beam =
        firstFall(coPower, tenDb, kQuarterTurn, scanSteps(kR, kCrossingScanU)).value_or(kQuarterTurn);
    const int points = std::max(kFewestFitPoints, static_cast<int>(std::ceil(beam / kFitStep)));
    std::vector<double> theta(points + 1);
    std::vector<std::complex<double>> field(points + 1);
    for (int k = 0; k <= points; ++k) {
        theta[k] = beam * (static_cast<double>(k) / points);
        field[k] = copolar(pattern.at(theta[k]));
    }
    focusEstimate_ = phaseCentreOfSamples(theta, field).value();

    const int steps = scanSteps(kR, kNullScanU);
    auto angle = [&](int k) { return kQuarterTurn * (static_cast<double>(k) / steps); };
    auto depth = [&](double t) { return -coPower(t); };
    double before = coPower(0), here = coPower(angle(1));
    for (int k = 1; k < steps; ++k) {
        const double after = coPower(angle(k + 1));
        if (here < before && here <= after)
            nulls_.push_back(numerics::goldenSectionMaximum(depth, angle(k - 1), angle(k + 1), kNullWidth).x);
        before = here;
        here = after;
    }
}

FeedEfficiencies ReflectorFeed::at(double edgeAngle) const {
    const double kR = pattern_.scanScale();
    const double rimDrop = drop(edgeAngle);  // X = 1 - cos theta0
    // The focus term exp(-j psi x), x = (1 - cos theta) / X, searched over
    // psi from the aperture centre to the estimate and kFocusLobes lobes
    // beyond either.
    const double estimate = kTwoPi * focusEstimate_ * rimDrop;
    const double start = std::min(0.0, estimate) - kFocusLobes * kTwoPi;
    const double psiStep = kTwoPi / kFocusStepsPerLobe;
    const double end = std::max(0.0, estimate) + kFocusLobes * kTwoPi;
    const int psiSteps = static_cast<int>(std::ceil((end - start) / psiStep));
    auto psiAt = [&](int k) { return start + psiStep * k; };
    const double largestPsi = std::max(std::abs(psiAt(0)), std::abs(psiAt(psiSteps)));
    // Phase per radian of theta: kR, and psi dx/dtheta = psi sin(theta) / X,
    // largest at the rim.
    const double width = kPanelPhase / (kR + largestPsi * std::sin(edgeAngle) / rimDrop);

    std::vector<double> edges{0};
    double from = 0;
    bool nullAtFrom = false;
    for (const double null : nulls_) {
        if (null >= edgeAngle) break;
        appendPanels(edges, from, null, width, nullAtFrom, true);
        from = null;
        nullAtFrom = true;
    }
    appendPanels(edges, from, edgeAngle, width, nullAtFrom, false);

    double inside = 0, coPower = 0, bothPower = 0, coTan = 0;
    std::vector<std::complex<double>> coWeighted;  // CO tan(theta/2) times the node's weight
    std::vector<double> x;
    forEachNode(edges, [&](double theta, double weight) {
        const FarField field = pattern_.at(theta);
        const std::complex<double> co = copolar(field);
        const double sine = std::sin(theta), tangent = std::tan(theta / 2);
        inside += weight * (std::norm(field.e) + std::norm(field.h)) * sine;
        coPower += weight * std::norm(co) * sine;
        bothPower += weight * (std::norm(co) + std::norm(crossPolar(field))) * sine;
        coTan += weight * std::abs(co) * tangent;
        coWeighted.push_back(weight * tangent * co);
        x.push_back(drop(theta) / rimDrop);
    });
    const double outsideWidth = kPanelPhase / kR;
    const double outside = power(pattern_, edgeAngle, kQuarterTurn, outsideWidth) +
                           power(pattern_, std::max(edgeAngle, kQuarterTurn), kPi, outsideWidth);

    // S(psi) = sum of CO tan(theta/2) exp(-j psi x) over the nodes, with
    // its first two derivatives in psi.
    struct FocusSum {
        std::complex<double> value, slope, curvature;
    };
    auto focusSum = [&](double psi) {
        FocusSum sum{};
        for (std::size_t i = 0; i < x.size(); ++i) {
            const std::complex<double> term = coWeighted[i] * std::polar(1.0, -psi * x[i]);
            const std::complex<double> slope = term * std::complex<double>(0, -x[i]);
            sum.value += term;
            sum.slope += slope;
            sum.curvature += slope * std::complex<double>(0, -x[i]);
        }
        return sum;
    };
    const double phaseScale = squared(coTan);
    auto phase = [&](double psi) { return std::norm(focusSum(psi).value) / phaseScale; };

    // The scan over psi, each sample's exp(-j psi x) the last one's times
    // exp(-j step x).
    std::vector<std::complex<double>> term(x.size()), turn(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        term[i] = coWeighted[i] * std::polar(1.0, -psiAt(0) * x[i]);
        turn[i] = std::polar(1.0, -psiStep * x[i]);
    }
    int bestStep = 0;
    double bestPhase = 0;
    for (int k = 0; k <= psiSteps; ++k) {
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            sum += term[i];
            term[i] *= turn[i];
        }
        if (std::norm(sum) / phaseScale > bestPhase) {
            bestStep = k;
            bestPhase = std::norm(sum) / phaseScale;
        }
    }

    // Between the best sample's neighbours eta_phi rises, then falls: the
    // zero of its slope Re(conj(S) S'), by Newton's method on the slope
    // (curvature |S'|^2 + Re(conj(S) S'')), kept inside the bracket by
    // bisection.
    double bestPsi = psiAt(bestStep);
    if (bestStep > 0 && bestStep < psiSteps) {
        double lo = psiAt(bestStep - 1), hi = psiAt(bestStep + 1);
        auto slope = [](const FocusSum& s) { return std::real(std::conj(s.value) * s.slope); };
        if (slope(focusSum(lo)) > 0 && slope(focusSum(hi)) < 0) {
            double psi = bestPsi;
            for (int step = 0; step < kMostFocusSteps; ++step) {
                const FocusSum sum = focusSum(psi);
                const double rise = slope(sum);
                (rise > 0 ? lo : hi) = psi;
                const double newton =
                    psi - rise / (std::norm(sum.slope) + std::real(std::conj(sum.value) * sum.curvature));
                const double next = newton > lo && newton < hi ? newton : lo + (hi - lo) / 2;
                if (next == psi) break;
                psi = next;
            }
            if (phase(psi) >= bestPhase) {
                bestPsi = psi;
                bestPhase = phase(psi);
            }
        }
    }

    const FarField axis = pattern_.at(0), rim = pattern_.at(edgeAngle);
    return {
        .edgeAngle = edgeAngle,
        .spillover = inside / (inside + outside),
        .polarisation = coPower / bothPower,
        .illumination = 2 * squared(coTan / std::tan(edgeAngle / 2)) / coPower,
        .phase = bestPhase,
        .phaseAtAperture = phase(0),
        .focusWavelengths = bestPsi / (kTwoPi * rimDrop),
        .edgeTaperEDb = 20 * std::log10(std::abs(rim.e) / std::abs(axis.e)),
        .edgeTaperHDb = 20 * std::log10(std::abs(rim.h) / std::abs(axis.h)),
    };
}

}  // namespace farfield
