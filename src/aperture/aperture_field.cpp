/*
 * Samples the TE11 aperture field, carrying a quadratic phase error S, on Gauss-Legendre nodes and
 * reduces it to an aperture efficiency. radialNodes picks the node count, sampleAperture stores
 * each node's weighted J0 and J2 terms, and apertureEfficiency sums the J0 terms into the on-axis
 * field.
 */
#include "aperture/aperture_field.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/bessel.hpp"
#include "numerics/gauss_legendre.hpp"
#include "aperture/te11_mode.hpp"

namespace aperture {

// See radialNodes: n = W/4 + 4 (W/2)^(1/3) + 10, with the chirp 8pi S.
static constexpr double kNodesPerFrequency = 0.25;
static constexpr double kCubeRootMargin = 4;
static constexpr double kFixedMargin = 10;
static constexpr int kFewestNodes = 16;

int radialNodes(double uMax, double s) {
    // The chirp term grows with S: at S = 0.5 it adds 4pi, about 12.6, to w, so higher S needs
    // more nodes.
    const double w = kChi + uMax + 8 * std::numbers::pi * s;
    const double n = kNodesPerFrequency * w + kCubeRootMargin * std::cbrt(w / 2) + kFixedMargin;
    return std::max(kFewestNodes, static_cast<int>(std::ceil(n)));
}

ApertureField sampleAperture(double s, int nodes) {
    const numerics::Quadrature q = numerics::gaussLegendre(nodes);
    ApertureField field{q.t, {}, {}, 0};
    field.a0.reserve(nodes);
    field.a2.reserve(nodes);
    for (int i = 0; i < nodes; ++i) {
        const double t = q.t[i];
        const numerics::BesselJ0J2 mode = numerics::besselJ0J2(kChi * t);
        const std::complex<double> phase = std::polar(1.0, -2 * std::numbers::pi * s * t * t);
        // Each stored term already holds the weight and the radial factor t, so a plain sum of a0
        // is the on-axis integral.
        field.a0.push_back(q.w[i] * t * mode.j0 * phase);
        field.a2.push_back(q.w[i] * t * mode.j2 * phase);
        // The phase drops out of the power, so it does not depend on S.
        field.power += q.w[i] * t * (mode.j0 * mode.j0 + mode.j2 * mode.j2);
    }
    return field;
}

double apertureEfficiency(const ApertureField& field) {
    std::complex<double> onAxis = 0;
    for (const std::complex<double>& v : field.a0) onAxis += v;
    return 2 * std::norm(onAxis) / field.power;
}

}  // namespace aperture
