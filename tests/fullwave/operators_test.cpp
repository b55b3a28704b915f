// The moment matrices: the reciprocity that the electric operator's
// Galerkin form has, and the quadrature orders against much higher ones.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fullwave/operators.hpp"
#include "fullwave/segmentation.hpp"
#include "horn_bodies.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// The validation horn at 10 GHz, coarsely cut to keep the test quick.
struct Fixture {
    fullwave::Mesh mesh;
    double kappa;
    std::vector<int> t, phi;  // unknowns by component
    Fixture() {
        const double wavelength = 299792458.0 / horns::kValidationFrequency;
        kappa = 2 * kPi / wavelength;
        mesh = fullwave::buildMesh(fullwave::segment(horns::validationHorn().surface, wavelength, 6));
        for (const fullwave::BasisNode& node : mesh.nodes) {
            if (node.t >= 0) t.push_back(node.t);
            if (node.phi >= 0) phi.push_back(node.phi);
        }
    }
};

TEST(Operators, ElectricOperatorIsReciprocal) {
    // Z_tt and Z_phiphi symmetric, Z_tphi = -Z_phit^T: the mixed-potential
    // kernel is symmetric in the two points, and the phi-parts carry
    // e^{j psi} one way and e^{-j psi} the other.
    const Fixture f;
    const Eigen::MatrixXcd z = fullwave::systemMatrix(f.mesh, {f.kappa, 1});
    const double scale = z.cwiseAbs().maxCoeff();
    double worst = 0;
    for (int a : f.t)
        for (int b : f.t) worst = std::max(worst, std::abs(z(a, b) - z(b, a)));
    for (int a : f.phi)
        for (int b : f.phi) worst = std::max(worst, std::abs(z(a, b) - z(b, a)));
    for (int a : f.t)
        for (int b : f.phi) worst = std::max(worst, std::abs(z(a, b) + z(b, a)));
    EXPECT_LT(worst, 1e-13 * scale);
}

// At this coarse cut (a sixth of a wavelength) the far rules are at their
// weakest: 1.2e-4 of the largest entry; 8e-6 at the default density.
TEST(Operators, DefaultOrdersAgreeWithHighOnes) {
    const Fixture f;
    for (double alpha : {1.0, 0.5}) {
        fullwave::Operator normal{f.kappa, alpha}, high{f.kappa, alpha};
        high.orders = {10, 12, 10, 8, 6};
        const Eigen::MatrixXcd a = fullwave::systemMatrix(f.mesh, normal);
        const Eigen::MatrixXcd b = fullwave::systemMatrix(f.mesh, high);
        EXPECT_LT((a - b).cwiseAbs().maxCoeff(), 2e-4 * b.cwiseAbs().maxCoeff()) << "alpha " << alpha;
    }
}

TEST(Operators, OneWorkerAndTwoFillTheSameMatrix) {
    const Fixture f;
    fullwave::Operator one{f.kappa, 0.5}, two{f.kappa, 0.5};
    one.threads = 1;
    two.threads = 2;
    const Eigen::MatrixXcd a = fullwave::systemMatrix(f.mesh, one);
    const Eigen::MatrixXcd b = fullwave::systemMatrix(f.mesh, two);
    EXPECT_LT((a - b).cwiseAbs().maxCoeff(), 1e-14 * a.cwiseAbs().maxCoeff());
}

}  // namespace
