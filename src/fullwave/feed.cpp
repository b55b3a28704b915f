/*
 * Sets up and reads the TE11 feed. sheetPlane places the sheet on a wall node of the guide, and
 * sheetPath and sheetCurrents give the sheet's path and its known coefficients. Once the currents
 * are solved, guideWaves fits the on-axis E and H between sheet and port to forward and backward
 * TE11 plus the six evanescent modes of kEvanescent. Both sheetPlane and guideWaves test
 * readingWindow, so a plane that sheetPlane accepts leaves guideWaves a non-empty window.
 */
#include "fullwave/feed.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <iterator>

#include "fullwave/axial_field.hpp"
#include "numerics/bessel.hpp"

namespace fullwave {
namespace {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// The m = 1 modes after TE11, by cut-off: TM11, TE12, TM12, TE13, TM13, TE14.
struct Evanescent {
    double chi;
    bool te;
};
// Each entry adds two fit columns, one decaying from the sheet and one from the throat. Six
// entries with the two TE11 waves make 2 + 12 = 14 columns.
constexpr Evanescent kEvanescent[] = {
    {numerics::kJ1Zeros[0], false},      {numerics::kJ1PrimeZeros[1], true}, {numerics::kJ1Zeros[1], false},
    {numerics::kJ1PrimeZeros[2], true}, {numerics::kJ1Zeros[2], false},     {numerics::kJ1PrimeZeros[3], true},
};

// A node lies on the guide wall when its radius is the guide's to this
// share of it (the cut's nodes on a wall at constant r are exact).
constexpr double kOnWall = 1e-9;

// The tolerance scales with the radius: for a = 12.5 mm, a node counts as on the wall within
// 1.25e-11 m.
bool onGuideWall(Point p, const FeedGuide& guide) { return std::abs(p.r - guide.radius) <= kOnWall * guide.radius; }

double propagation(double kappa, double chi, double radius) {
    const double cutoff = chi / radius;
    // Callers use this only above the cut-off, where the root's argument is positive.
    return std::sqrt(kappa * kappa - cutoff * cutoff);
}

}  // namespace

double sheetPlane(const Mesh& walls, const FeedGuide& guide, double kappa) {
    const double length = guide.portZ - guide.shortZ;
    const double cutoff = kChi11 / guide.radius;
    double offset = kSheetShare * length;
    // Beyond cut-off, beta is not real, so the quarter wavelength only ever shortens the offset.
    // Example: with kappa a = 2.620, beta a = 1.864 and pi/(2 beta) = 0.843 a. In a guide 2.4
    // radii long, 0.3 × 2.4 = 0.72 a is smaller, so the offset stays at 0.72 a.
    if (kappa > cutoff) offset = std::min(offset, kPi / (2 * propagation(kappa, kChi11, guide.radius)));
    const double wanted = guide.shortZ + offset;
    double best = std::numeric_limits<double>::quiet_NaN();
    for (const BasisNode& node : walls.nodes) {
        // Only nodes strictly between short and port qualify. Because the comparison below is
        // strict, an equally near later node never replaces an earlier one.
        if (!onGuideWall(node.at, guide) || node.at.z <= guide.shortZ || node.at.z >= guide.portZ) continue;
        if (std::isnan(best) || std::abs(node.at.z - wanted) < std::abs(best - wanted)) best = node.at.z;
    }
    if (std::isnan(best)) throw std::invalid_argument("no node of the cut on the feed guide's wall");
    // Running this check here makes a too-short guide fail before any matrix is filled.
    const ReadingWindow window = readingWindow(guide, best);
    if (window.to <= window.from) throw std::invalid_argument("the feed guide is too short to read its waves");
    return best;
}

ReadingWindow readingWindow(const FeedGuide& guide, double plane) {
    return {plane + kSheetClearance * guide.radius, guide.portZ - kThroatClearance * guide.radius};
}

// The sheet runs from the axis out to r = 0.9 a, leaving the kSheetGap clearance to the wall.
Path sheetPath(const FeedGuide& guide, double plane) { return Path{{{0, plane}, {guide.radius * (1 - kSheetGap), plane}}}; }

Eigen::VectorXcd sheetCurrents(const Mesh& sheet, const FeedGuide& guide) {
    const double kc = kChi11 / guide.radius;
    Eigen::VectorXcd x = Eigen::VectorXcd::Zero(sheet.unknowns);
    for (const BasisNode& node : sheet.nodes) {
        const double u = kc * node.at.r;
        const numerics::BesselJ012 b = numerics::besselJ012(u);
        // A negative index means the node has no unknown for that component, and its entry stays
        // zero.
        if (node.t >= 0) x[node.t] = cd(0, -b.j1);
        if (node.phi >= 0) x[node.phi] = u * b.j0 - b.j1;  // u J1'(u)
    }
    return x;
}

GuideWaves guideWaves(std::span<const Currents> currents, const FeedGuide& guide, double plane, double kappa) {
    const double a = guide.radius;
    // The cut-off itself counts as cut off, which keeps beta real and above zero below.
    if (kappa * a <= kChi11) throw std::invalid_argument("TE11 is cut off in the feed guide");
    const double beta = propagation(kappa, kChi11, a);
    const auto [from, to] = readingWindow(guide, plane);
    if (to <= from) throw std::invalid_argument("the feed guide is too short to read its waves");
    constexpr int columns = 2 + 2 * std::size(kEvanescent);
    Eigen::MatrixXcd m(2 * kAxisSamples, columns);
    Eigen::VectorXcd rhs(2 * kAxisSamples);
    for (int i = 0; i < kAxisSamples; ++i) {
        // Both ends of the window are sampled, giving kAxisSamples points and 2 × 24 = 48 rows.
        const double z = from + (to - from) * i / (kAxisSamples - 1);
        const AxialField f = axialField(currents, kappa, z);
        rhs[2 * i] = f.e;
        rhs[2 * i + 1] = f.h;
        // Each wave: its E on the axis, and H = -+ j (eta / Z) E.
        const cd forward = std::polar(1.0, -beta * z), backward = std::polar(1.0, beta * z);
        m(2 * i, 0) = forward;
        // For TE11, eta / Z = beta / kappa. The forward wave's H therefore takes -j times that
        // ratio and the backward wave's +j.
        m(2 * i + 1, 0) = -cd(0, 1) * (beta / kappa) * forward;
        m(2 * i, 1) = backward;
        m(2 * i + 1, 1) = cd(0, 1) * (beta / kappa) * backward;
        for (std::size_t n = 0; n < std::size(kEvanescent); ++n) {
            const Evanescent& mode = kEvanescent[n];
            const double alpha = std::sqrt(std::pow(mode.chi / a, 2) - kappa * kappa);
            // eta / Z with beta = -j alpha: TE beta / kappa, TM kappa / beta.
            const double ratio = mode.te ? alpha / kappa : kappa / alpha;
            const double sign = mode.te ? 1 : -1;
            // Measured from the sheet and from the port, each decaying term equals 1 at its own
            // origin and stays at or below 1 inside the window.
            const double fromSheet = std::exp(-alpha * (z - plane));
            const double fromThroat = std::exp(-alpha * (guide.portZ - z));
            m(2 * i, 2 + 2 * n) = fromSheet;
            m(2 * i + 1, 2 + 2 * n) = -sign * ratio * fromSheet;
            m(2 * i, 3 + 2 * n) = fromThroat;
            m(2 * i + 1, 3 + 2 * n) = sign * ratio * fromThroat;
        }
    }
    // This is a least-squares solve of 48 rows for 14 amplitudes.
    const Eigen::VectorXcd c = m.colPivHouseholderQr().solve(rhs);
    GuideWaves waves;
    waves.forward = c[0];
    waves.backward = c[1];
    // F and B are referred to z = 0. At portZ the backward wave over the forward one is (B e^{j
    // beta z_p}) / (F e^{-j beta z_p}) = (B/F) e^{2 j beta z_p}.
    waves.s11 = c[1] / c[0] * std::polar(1.0, 2 * beta * guide.portZ);
    const double j1 = std::cyl_bessel_j(1, kChi11);
    // This is the power per |F|^2 of one TE11 wave, with eta = 1 and order +1 alone.
    const double unit = 2 * beta / kappa * kPi * a * a * (1 - 1 / (kChi11 * kChi11)) * j1 * j1;
    waves.incidentPower = unit * std::norm(c[0]);
    waves.reflectedPower = unit * std::norm(c[1]);
    waves.residual = (m * c - rhs).norm() / rhs.norm();
    return waves;
}

}  // namespace fullwave
