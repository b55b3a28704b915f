// The far field's interpolant against direct evaluation of the radiation
// integral, and the radiated power against the same integral done slowly.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "fullwave/far_field.hpp"
#include "fullwave/horn_far_field.hpp"
#include "fullwave/mesh.hpp"
#include "fullwave/segmentation.hpp"
#include "numerics/gauss_legendre.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// Currents on a cone-and-disc body with a smooth but arbitrary profile, so
// that nothing cancels by symmetry.
struct Fixture {
    fullwave::Mesh mesh;
    Eigen::VectorXcd x;
    double kappa = 2 * kPi;  // lengths in wavelengths
    Fixture() {
        const fullwave::Surface surface{{fullwave::Path{{{0, -2}, {0.4, -2}, {0.4, -1.2}, {1.5, 0}}}}};
        mesh = fullwave::buildMesh(fullwave::segment(surface, 1, 12));
        x.resize(mesh.unknowns);
        for (int i = 0; i < mesh.unknowns; ++i) x[i] = std::polar(1.0 + 0.3 * std::sin(0.7 * i), 0.37 * i);
    }
};

TEST(FarField, InterpolantMatchesDirectEvaluation) {
    const Fixture f;
    const fullwave::Currents currents[] = {{&f.mesh, &f.x}};
    const fullwave::FarFieldInterpolant field(currents, f.kappa);
    double peak = 0;
    for (int k = 0; k <= 180; ++k) {
        const fullwave::FarFieldComponents d = fullwave::radiate(currents, f.kappa, k * kPi / 180);
        peak = std::max({peak, std::abs(d.theta), std::abs(d.phi)});
    }
    // Directions off the sampling grid, and its ends.
    for (int k = 0; k <= 1000; ++k) {
        const double theta = kPi * k / 1000 + (k % 3) * 1e-4;
        const fullwave::FarFieldComponents d = fullwave::radiate(currents, f.kappa, theta);
        const fullwave::FarFieldComponents i = field.at(theta);
        EXPECT_LT(std::abs(i.theta - d.theta), 1e-10 * peak) << theta;
        EXPECT_LT(std::abs(i.phi - d.phi), 1e-10 * peak) << theta;
    }
}

TEST(FarField, RadiatedPowerIsTheSphereIntegral) {
    const Fixture f;
    const fullwave::Currents currents[] = {{&f.mesh, &f.x}};
    const fullwave::FarFieldInterpolant field(currents, f.kappa);
    // pi int (|F_theta|^2 + |F_phi|^2) sin theta dtheta by 200 panels of
    // 8-point Gauss-Legendre on direct evaluations.
    constexpr int kPanels = 200;
    const numerics::Quadrature g = numerics::gaussLegendre(8);
    double slow = 0;
    for (int k = 0; k < kPanels; ++k) {
        for (std::size_t i = 0; i < g.t.size(); ++i) {
            const double theta = kPi * (k + g.t[i]) / kPanels;
            const fullwave::FarFieldComponents d = fullwave::radiate(currents, f.kappa, theta);
            slow += g.w[i] * (std::norm(d.theta) + std::norm(d.phi)) * std::sin(theta);
        }
    }
    slow *= kPi * kPi / kPanels;
    EXPECT_NEAR(fullwave::radiatedPower(field), slow, 1e-7 * slow);
}

TEST(FarField, OnTheAxisTheOrderOneFieldIsCircular) {
    // F_phi(0) = j F_theta(0) for any m = +1 current: what makes A(0) = B(0).
    const Fixture f;
    const fullwave::Currents currents[] = {{&f.mesh, &f.x}};
    for (double theta : {0.0, kPi}) {
        const fullwave::FarFieldComponents d = fullwave::radiate(currents, f.kappa, theta);
        const std::complex<double> expected = (theta == 0 ? 1.0 : -1.0) * std::complex<double>(0, 1) * d.theta;
        EXPECT_LT(std::abs(d.phi - expected), 1e-12 * std::abs(d.theta)) << theta;
    }
}

}  // namespace
