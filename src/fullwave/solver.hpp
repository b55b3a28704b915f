#pragma once
// The full-wave solution of a body of revolution: a horn fed by its guide,
// or a body in a plane wave. What the program calls.
//
//     HornSolver solver(body, highestFrequencyHz);   // the cut, once
//     HornSolution s = solver.solve(frequencyHz);     // per frequency
//
// Frequency-independent work (the cut at the band's highest frequency, the
// elements and basis, the sheet's place and coefficients, the quadrature
// rules) is done once in the constructor; solve() fills, factorises and
// radiates. Settings pick the density and the equation: the combined-field
// equation where the surface encloses the metal (thick walls), the
// electric-field equation where it has a free edge (thin walls).
//
// Cost per frequency, N unknowns (about two per segment): the fill,
// O(N^2) ring integrals split over the workers, dominates up to N of a few
// thousand; the LU is (8/3) N^3 real flops; the far field costs one
// radiation integral per interpolant sample (about 2 kappa R + 40). The
// validation horn at the default density: N = 268, about 0.1 s on two
// idle cores (bench/fullwave_bench.cpp).

#include <complex>
#include <stdexcept>

#include <Eigen/Dense>

#include "fullwave/body.hpp"
#include "fullwave/horn_far_field.hpp"
#include "fullwave/mesh.hpp"
#include "fullwave/operators.hpp"
#include "fullwave/segmentation.hpp"

namespace fullwave {

enum class Equation { automatic, electric, combined };

struct SolverSettings {
    // Segments per wavelength at the highest frequency, and how each piece
    // is graded towards its edges (segmentation.hpp).
    double perWavelength = kDefaultPerWavelength;
    SegmentOptions cut{};
    Equation equation = Equation::automatic;
    // Weight of the electric equation in the combined one: 0.5 weighs the
    // two equally (their entries have the same scale with x = eta J).
    double alpha = 0.5;
    int threads = 2;
    PairOrders orders{};
};

struct HornSolution {
    double frequencyHz;
    int unknowns;
    std::complex<double> s11;  // TE11 reflection in the port plane
    double incidentPower, reflectedPower, radiatedPower;  // eta = 1, order m = +1
    // (radiated + reflected) / incident - 1: zero for a lossless horn.
    double powerBalance;
    HornFarField pattern;
    Eigen::VectorXcd currents;  // x = eta J on the walls, by the mesh's unknowns
};

class HornSolver {
public:
    // Throws std::invalid_argument when the cut has no node on the feed
    // guide's wall between short and port.
    HornSolver(const HornBody& body, double highestFrequencyHz, const SolverSettings& settings = {});
    // A frequency above the constructor's is solved on a cut coarser than
    // the settings ask. Throws std::invalid_argument when TE11 is cut off
    // in the guide at this frequency.
    HornSolution solve(double frequencyHz) const;

    const Mesh& walls() const { return walls_; }
    const Mesh& sheet() const { return sheet_; }
    double sheetPlane() const { return plane_; }
    double alpha() const { return alpha_; }

private:
    HornBody body_;
    SolverSettings settings_;
    double alpha_;
    Mesh walls_, sheet_;
    double plane_;
    Eigen::VectorXcd sheetCurrents_;
};

// One frequency, cut at that frequency.
HornSolution solveHorn(const HornBody& body, double frequencyHz, const SolverSettings& settings = {});

// A body in the plane wave E = x_hat exp(-j kappa z) (unit amplitude,
// travelling along +z). The physical scattered far field is
//     E_theta = 2 F_theta cos phi,   E_phi = 2 j F_phi sin phi
// times exp(-j kappa r) / r, from the m = +1 part's F of `field`.
struct ScatteringSolution {
    Mesh mesh;
    Eigen::VectorXcd currents;
    FarFieldInterpolant field;
    double alpha;
};
ScatteringSolution solveScattering(const Surface& surface, double kappa, const SolverSettings& settings = {});

}  // namespace fullwave
