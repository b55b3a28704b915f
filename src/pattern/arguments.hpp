#pragma once
// The command line of velmor-pattern, taken apart and checked:
//
//   velmor-pattern [--unit in|cm] [--step DEG] [--to DEG] [--csv | --json]
//                  [--edge-angle DEG | --f-over-d X]
//                  [--cut FILE [--cut-phi LIST] [--cut-origin aperture|phase-centre]]
//                  RADIUS SLANT FREQUENCY
//
// Options may stand before, between or after the operands, up to "--",
// after which every argument is an operand. A long option may be shortened
// to any prefix that names it alone (--st for --step); its value follows as
// the next argument or after '=' (--step=0.5). An option given twice counts
// as given last. An argument that begins with '-' and reads as a negative
// number (-1, -.5, -inf) is an operand, not an option, and is then refused
// for its value.
//
// Checks, in this order; the first failing one is the usage error:
//   1. the options, left to right: an unknown or ambiguous option, an option
//      without its value or with a value it does not take, --unit other
//      than in or cm, --step not a finite number of at least kSmallestStep,
//      --to not in (0, 180], --csv together with --json; --edge-angle or
//      --f-over-d neither one value in its range nor START:STOP:STEP with
//      START and STOP in the range, START <= STOP, STEP above zero and at
//      most kMostEdgeRows rows; the two together; --cut with an empty FILE,
//      --cut-phi not a list of distinct numbers in [0, 360), --cut-origin
//      other than aperture or phase-centre. --help or --version ends the
//      reading where it stands;
//   2. --cut-phi or --cut-origin only with --cut;
//   3. at most kMostAngles angles in the pattern table; with --cut, a step
//      of at most 180 and at most kMostCutLines lines of fields in all;
//   4. three operands, no more, no fewer;
//   5. RADIUS, SLANT and FREQUENCY, each a finite number above zero and in
//      [kLeastOperand, kGreatestOperand];
//   6. RADIUS below SLANT: no cone has a >= L;
//   7. ka = 2 pi a / lambda at most kLargestKa.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "horn/arithmetic.hpp"
#include "pattern/edge_scan.hpp"
#include "pattern/horn_quantities.hpp"

namespace pattern {

// The physics' cost grows like ka^2 (nodes and series terms both grow
// like ka, and so do the angles its scans visit); no practical horn comes
// near ka = 1000, an aperture some 320 wavelengths across.
inline constexpr double kLargestKa = 1000;
// A table of a million angles is about 50 MB of CSV.
inline constexpr double kMostAngles = 1'000'000;
// The range the program serves: RADIUS and SLANT in the unit, FREQUENCY in
// GHz, each from 1e-4 to 1e5. Inside it every printed value is finite and
// fits its field: the report's four decimals show a digit of the smallest
// length, and its largest lengths and frequency, 100000.0000, and its
// longest wavelength, 299792.4580 cm at 1e-4 GHz, fit the value column. The
// table model's floats stay far from flushing to zero (the smallest S,
// 1.7e-19 for a = 1e-4 cm, L = 1e5 cm at 1e-4 GHz, is a normal float) and
// from overflow. Far outside it the outputs break: below about 1e-19 the
// model's a^2 flushes to zero, and where 2 lambda L does too its S is 0/0,
// NaN, and so are its pattern points; a frequency of 3e30 GHz prints as a
// 31-digit number.
inline constexpr double kLeastOperand = 1e-4;
inline constexpr double kGreatestOperand = 1e5;
// A cut file's fields in all, the cuts times their angles: some 60 MB.
inline constexpr double kMostCutLines = 1'000'000;
// --cut-phi: the azimuths of one turn, [0, 360) degrees.
inline constexpr double kFullTurn = 360;
// --step: a finer step resolves nothing in a far field whose narrowest lobe
// is some 1/ka >= 1e-3 rad wide. At the least ka the range allows, 2e-9,
// the cross-polar field one step off the axis is then some -800 dB, far
// from the double range's end, where it would print as -inf.
inline constexpr double kSmallestStep = 1e-9;  // degrees
// --to: the pattern is defined from the axis to the back, 180 degrees.
inline constexpr double kLargestAngle = 180;

// --edge-angle and --f-over-d: a paraxial reflector's rim lies in front of
// its focus, at most 90 degrees off the axis (f/D 0.25). No horn feeds a
// reflector whose rim lies within a degree of the axis (f/D 25 is 1.15
// degrees), and there the best focus, on which eta_phi barely depends,
// would be a number without meaning.
inline constexpr double kSmallestEdgeAngle = 1;
inline constexpr double kLargestEdgeAngle = 90;
inline constexpr double kSmallestFOverD = 0.25;
inline constexpr double kLargestFOverD = 25;
// A scan of 0.1 degree over the whole range is 891 rows.
inline constexpr double kMostEdgeRows = 1000;

// The beginning of every line the program writes to standard error.
inline constexpr std::string_view kDiagnosticPrefix = "velmor-pattern: ";

enum class OutputFormat { report, csv, json };

struct AngleArgument {
    std::string_view text;
    double value;  // degrees
};

// RADIUS, SLANT or FREQUENCY: the text, its double for the physics, and the
// Real that velmor would read from the same text for the table model (every
// value of the range is a normal float).
struct HornArgument {
    std::string_view text;
    double value;
    Real real;
};

// The point the cut file's phases are referred to.
enum class CutOrigin { aperture, phaseCentre };

// --cut FILE, --cut-phi LIST and --cut-origin: the polar cuts of the far
// field, written to FILE; their angles step by --step from -180 to 180.
struct CutRequest {
    std::string_view path;
    std::vector<double> phiDeg{0, 45, 90};
    CutOrigin origin = CutOrigin::aperture;
};

struct Request {
    LengthUnit unit = LengthUnit::inch;
    OutputFormat format = OutputFormat::report;
    AngleArgument step{"1", 1};
    AngleArgument to{"90", 90};
    HornArgument radius{}, slant{}, frequency{};
    std::optional<EdgeArgument> edge;  // --edge-angle or --f-over-d
    std::optional<CutRequest> cut;  // nothing without --cut
};

struct ShowHelp {};
struct ShowVersion {};

// One line, without its line end, beginning "velmor-pattern: ", naming the
// offending argument as quoteArgument shows it.
struct UsageError {
    std::string line;
};

using Arguments = std::variant<Request, ShowHelp, ShowVersion, UsageError>;

// Reads argv[1] to argv[argc - 1]; argv[0] is not looked at. Views in the
// result point into argv. No output: a usage error is returned as its text.
// Uses getopt_long, whose state is global: one call at a time.
Arguments parseArguments(int argc, const char* const argv[]);

}  // namespace pattern
