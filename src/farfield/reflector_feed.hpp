#pragma once
// A horn as the feed of a paraxial, rotationally symmetric reflector whose
// rim lies theta0 off the axis, seen from the focus: how much of the
// power the dish receives and how well it uses it.
//
// With A = P_E and B = P_H (pattern.hpp), the co- and cross-polar fields of
// Ludwig's third definition in the 45 degree plane are CO = (A + B)/2 and
// XP = (A - B)/2, and
//   spillover     eta_s   = I[0, theta0](|A|^2 + |B|^2) / I[0, pi](|A|^2 + |B|^2)
//   polarisation  eta_pol = I[0, theta0](|CO|^2) / I[0, theta0](|CO|^2 + |XP|^2)
//   illumination  eta_ill = 2 cot^2(theta0/2) T(|CO|)^2 / I[0, theta0](|CO|^2)
//   phase         eta_phi = |T(CO e^(-j k d (1 - cos theta)))|^2 / T(|CO|)^2
// where I[a, b](f) = int_a^b f sin(theta) dtheta and T(f) = int_0^theta0
// f tan(theta/2) dtheta; d is the focus's distance behind the aperture
// centre, in the phase centres' sign: a field referred to a point d behind
// the origin is the field referred to the origin times e^(-j k d (1 - cos
// theta)). Their product is the aperture efficiency,
//   4 cot^2(theta0/2) |T(CO e^(...))|^2 / I[0, pi](|A|^2 + |B|^2),
// the single-integral form cot^2(theta0/2) |int_0^theta0 sqrt(G) tan(theta/2)
// dtheta|^2 with G = 4 |CO|^2 / I[0, pi](|A|^2 + |B|^2) the co-polar
// directivity of a feed without cross-polarisation. No blockage, no strut
// or surface loss. The fields' common scale cancels from every ratio.

#include <vector>

#include "farfield/pattern.hpp"

namespace farfield {

// A paraboloid's f/D and the half-angle of its rim at the focus:
// tan(theta0 / 2) = D / (4 f). theta0 in radians.
double fOverD(double edgeAngle);
double edgeAngleOfFOverD(double fOverD);

struct FeedEfficiencies {
    double edgeAngle;        // theta0, radians
    double spillover;        // eta_s
    double polarisation;     // eta_pol
    double illumination;     // eta_ill
    double phase;            // eta_phi with the focus at focusWavelengths
    double phaseAtAperture;  // eta_phi with the focus at the aperture centre, d = 0
    double focusWavelengths; // the d that maximises eta_phi, wavelengths behind the aperture
    double edgeTaperEDb;     // 20 log10 |P_E(theta0)|, relative to the axis
    double edgeTaperHDb;     // 20 log10 |P_H(theta0)|

    // The aperture efficiency, with the focus at its best.
    double aperture() const { return spillover * polarisation * illumination * phase; }
};

// The efficiencies of one pattern against the edge angle. Built once per
// pattern; it holds a reference to it.
//
// Quadrature: composite 16-point Gauss-Legendre on panels, with a panel
// edge at theta0 and at pi/2, so that a pattern cut off at the rim or
// behind the aperture plane is never integrated across its edge. A panel
// spans at most 2 radians of the integrand's phase, counted as kR per
// radian of theta (kR = Pattern::scanScale()) plus the focus term's: the
// 16-point rule's error bound for exp(j 2 t / h) over a panel of width h
// is 1e-45 h. |CO| has a corner wherever CO passes through zero: the
// panels there end at the minima of |CO|^2 (a scan in steps of 0.05 in
// kR sin theta, then golden-section search to 1e-9 rad) and shrink towards
// them geometrically, by 1/4 over 12 panels, so that a corner, or the
// round bottom of a near-null, is resolved as well as the rest. Accuracy:
// the suite holds every efficiency to 1e-13 of closed forms, and to 3e-11
// of a slow reference on horn patterns with and without exact nulls.
//
// The best focus maximises eta_phi over psi = k d (1 - cos theta0), the
// focus term's phase at the rim, in which eta_phi has lobes about 2 pi
// wide. The search scans psi in steps of a sixteenth of a lobe, from four
// lobes before the lesser to four beyond the greater of the aperture centre
// and the phase centre of CO fitted over its 10 dB beam
// (phaseCentreOfSamples), then finds the zero of the slope of eta_phi
// between the best sample's neighbours by Newton's method kept inside the
// bracket by bisection: d to rounding, 1e-9 wavelengths or better. A
// maximum outside the scan is not looked for; where the best sample is an
// end of the scan, that end is taken. An in-phase CO is real, and
// eta_phi(d) = eta_phi(-d): its two best foci lie either side of the
// aperture, and the search returns one of them.
//
// Cost: building, one pattern point per step of 0.05 in kR sin theta over
// 0 to pi/2 (at least 900) and about 40 for each minimum of |CO|; each
// edge angle, one pattern point per node (16 per panel, kR / 2 panels per
// radian and a few dozen more) and for the focus a sum over the nodes for
// each step of the scan and of Newton's method.
class ReflectorFeed {
public:
    // Contract: CO(0) is not zero; the pattern outlives this.
    explicit ReflectorFeed(const Pattern& pattern);

    // Contract: 0 < edgeAngle <= pi/2.
    FeedEfficiencies at(double edgeAngle) const;

private:
    const Pattern& pattern_;
    double focusEstimate_;       // wavelengths behind the aperture
    std::vector<double> nulls_;  // the minima of |CO|^2 inside (0, pi/2), ascending
};

}  // namespace farfield
