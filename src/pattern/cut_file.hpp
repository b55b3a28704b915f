#pragma once
// The far field as polar cuts, in the cut-file format that reflector codes
// read. For each phi of the request, in its order, one cut:
//
//   a header line: the program, phi, the horn, the components, the
//     directivity and the phase reference, for a person;
//   V_INI V_INC V_NUM C ICOMP ICUT NCOMP:
//     V_INI  the first theta, -K step (-180 when the step divides 180),
//     V_INC  the step of theta, --step,
//     V_NUM  the number of thetas, 2K + 1: theta = V_INI + i V_INC,
//     C      phi, in degrees,
//     ICOMP  3: the components are Ludwig's third definition, co and cross,
//     ICUT   1: a polar cut, phi fixed and theta running through the axis,
//     NCOMP  2: two components;
//   V_NUM lines, one per theta: Re(co) Im(co) Re(cross) Im(cross).
//
// K is the number of steps from the axis to 180 degrees; a theta below zero
// is the direction (|theta|, phi + 180). The fields are those of
// farfield/polar_cut.hpp times sqrt(D), D the directivity as a power
// ratio, so that |co|^2 + |cross|^2 is the directivity in each direction
// and |co|^2 = D on the axis. Their phases are referred to the point on the
// axis the request names, the aperture centre or the phase centre. Numbers:
// V_INI and V_INC with the decimals of the step as written, as the pattern
// table prints its angles (-179.9 for -257 steps of 0.7, whose double is
// -179.89999999999998); C as the shortest text that reads back as the same
// double; the fields in scientific notation with kCutDecimals decimals,
// each after a blank, right-justified in 16 columns.

#include <optional>
#include <string>

#include "farfield/pattern.hpp"
#include "pattern/arguments.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

// Nine significant digits: the fields to a part in 1e9, far beyond the
// model's accuracy, and the directivity back from them to 1e-8 dB.
inline constexpr int kCutDecimals = 8;

// The cut file's phase reference, in wavelengths behind the aperture: 0 for
// the aperture centre. For the phase centre, the mean of the E- and H-plane
// phase centres, where a feed is placed; the one plane's where only that
// plane has one; 0 where neither does (a beam narrower than the fit's
// 0.1-degree grid).
double cutOriginWavelengths(CutOrigin origin, const std::optional<double>& ePlane,
                            const std::optional<double>& hPlane);

// The whole file, one cut after another, each line put to the sink as it
// is computed. Contract: request.cut is set and its step is at most 180
// (the argument check), with one frequency; `pattern` is the pattern of
// the request's horn, of the model it asks for, at that frequency, whose
// wavelength is `wavelength` in the unit.
void writeCutFile(const Request& request, double wavelength, const farfield::Pattern& pattern,
                  double originWavelengths, TextSink& out);

// The request's horn as the files name it in one line: "a=2 in L=8 in" as
// RADIUS and SLANT are written, or "profile 'FILE'".
std::string hornLabel(const Request& request);

}  // namespace pattern
