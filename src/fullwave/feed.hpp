#pragma once
// The horn's feed: the TE11 mode of the circular guide, launched by a
// known current sheet inside the shorted guide, and its forward and
// backward waves read back from the field on the guide's axis.
//
// Why a source in the guide and not a modal port: the port would need the
// guide's modal fields matched to the integral equation across an open
// cross-section (a second kind of unknown and its own singular terms). A
// current sheet is just a known current on a disc, radiating through the
// very operators of the walls, and the short behind it makes the guide a
// closed, ordinary part of the body. Only TE11 propagates between sheet and
// throat (order m = 1: TM11 and TE12 are cut off in a guide that the
// geometry checks admit), so the field there is two TE11 waves plus
// decaying terms, and they are fitted.
//
// The sheet: the disc r <= (1 - kSheetGap) a at z = z_s, carrying the
// TE11 transverse field's own profile, e_t = z_hat x grad_t (J1(k_c r) e^{j phi}):
//     rho J_t   = -j J1(k_c rho),   rho J_phi = k_c rho J1'(k_c rho),
// k_c = chi'_11 / a; the radial current's triangle at the sheet's rim is
// left out (the rim is an edge), so it falls to zero across the last
// segment. By orthogonality such a sheet launches TE11 and, from its rim,
// a little of the evanescent modes, gone before the throat.
//
// Reading the waves: on the axis the order +1 field of every mode is
// (x_hat + j y_hat) times one number for E and one for eta H
// (axial_field.hpp), and a wave's H is -+ j (eta / Z) its E, Z the mode's
// wave impedance (TE: kappa eta / beta, TM: beta eta / kappa). Between sheet
// and port both are fitted, in the least-squares sense (Eigen's
// column-pivoting QR), to TE11 forward and backward plus TM11, TE12, TM12,
// TE13, TM13 and TE14 decaying away from the sheet and from the throat:
//     E(z) = F e^{-j beta z} + B e^{j beta z} + evanescent terms.
// Fields on the axis are smooth integrals of the currents, a radius away
// from every wall, and E and H together separate the two directions at
// every point rather than through the phase's progress along a short
// guide. S11 = (B / F) e^{2 j beta z_p}, the ratio of the transverse
// fields of the two waves in the port plane. A wave whose on-axis E is F
// carries (eta = 1, order m = +1 alone; E_t = C e_t with F = -j C k_c / 2)
//     P = 2 beta / kappa  pi a^2 (1 - 1 / chi'^2) J1(chi')^2 |F|^2,
// from P = |C|^2 / (2 Z) int |e_t|^2 dS, int |e_t|^2 dS = k_c^2 int |psi|^2 dS
// and int_0^a J1(k_c r)^2 r dr = a^2 / 2 (1 - 1 / chi'^2) J1(chi')^2.
//
// Accuracy: the power balance closes to 0.03 % on the suite's horns
// (tests/fullwave/horn_physics.cpp); |S11| moves by less than 0.2 dB when
// the density doubles, down to -46 dB. Cost: 2 x kAxisSamples field points
// on the axis (a few thousand kernel evaluations) and a 48 x 14 QR.

#include <complex>
#include <span>

#include <Eigen/Dense>

#include "fullwave/body.hpp"
#include "fullwave/mesh.hpp"
#include "fullwave/radiation.hpp"
#include "numerics/bessel_zeros.hpp"

namespace fullwave {

// TE11's cut-off k_c a.
inline constexpr double kChi11 = numerics::kJ1PrimeFirstZero;

// The sheet, a quarter guide wavelength in front of the short if the guide
// is long enough, else at kSheetShare of the guide's length; then moved to
// the nearest node of the guide wall.
inline constexpr double kSheetShare = 0.3;

// The sheet stops this share of the radius short of the wall: a sheet
// touching the wall would end its radial current in a ring of charge on
// the wall itself, whose field the wall's triangles resolve only locally
// and noisily; off the wall it is a regular source.
inline constexpr double kSheetGap = 0.1;

// The waves are read on the axis, from kSheetClearance radii past the
// sheet to kThroatClearance radii before the port, at kAxisSamples equally
// spaced points. Past the sheet the modes beyond those fitted (TM13 and
// TE14 are the last) have fallen by e^-6 and more; on the validation horn
// this brings the power balance from 0.2 % (0.3 radii) to about 0.01 %.
inline constexpr double kSheetClearance = 0.5;
inline constexpr double kThroatClearance = 0.3;
inline constexpr int kAxisSamples = 24;

// z of the sheet: a node of the inner guide wall of the cut. Throws
// std::invalid_argument when the cut has no node on the guide wall
// strictly between short and port, or when the sheet leaves no room to
// read the waves before the port (readingWindow): a guide shorter than
// about 1.2 radii, refused before any matrix is filled.
double sheetPlane(const Mesh& walls, const FeedGuide& guide, double kappa);

// Where the waves are read on the axis: from kSheetClearance radii past
// the sheet to kThroatClearance radii before the port; empty (from >= to)
// when the guide is too short.
struct ReadingWindow {
    double from, to;
};
ReadingWindow readingWindow(const FeedGuide& guide, double plane);

// The sheet as a path from the axis to the wall at z = plane.
Path sheetPath(const FeedGuide& guide, double plane);

// The sheet's coefficients on its mesh (numbered from 0).
Eigen::VectorXcd sheetCurrents(const Mesh& sheet, const FeedGuide& guide);

struct GuideWaves {
    std::complex<double> forward, backward;  // F and B, on-axis E at z = 0
    std::complex<double> s11;                // referred to portZ
    double incidentPower, reflectedPower;    // eta = 1, order m = +1
    double residual;                         // of the fit, relative
};

// The TE11 waves of the solved currents (walls and sheet) between the
// sheet and the port. Throws std::invalid_argument when TE11 is cut off or
// the guide leaves no room between sheet and port.
GuideWaves guideWaves(std::span<const Currents> currents, const FeedGuide& guide, double plane, double kappa);

}  // namespace fullwave
