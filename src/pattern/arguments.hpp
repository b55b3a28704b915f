#pragma once
// The command line of velmor-pattern, taken apart and checked:
//
//   velmor-pattern [--unit in|cm] [--step DEG] [--to DEG] [--csv | --json]
//                  [--edge-angle DEG | --f-over-d X]
//                  [--cut FILE [--cut-phi LIST] [--cut-origin aperture|phase-centre]]
//                  [--model aperture|full-wave] [--band START:STOP:STEP]
//                  [--guide-radius LEN] [--guide-length LEN] [--wall LEN]
//                  [--profile FILE] [--density N] [--touchstone FILE]
//                  RADIUS SLANT FREQUENCY
//
// With --band the FREQUENCY operand is left out; with --profile RADIUS and
// SLANT are. Options may stand before, between or after the operands, up
// to "--", after which every argument is an operand. A long option may be
// shortened to any prefix that names it alone (--st for --step); its value
// follows as the next argument or after '=' (--step=0.5). An option given
// twice counts as given last. An argument that begins with '-' and reads as
// a negative number (-1, -.5, -inf) is an operand, not an option, and is
// then refused for its value.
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
//      other than aperture or phase-centre; --model other than aperture or
//      full-wave; --band not START:STOP:STEP in GHz by the rules of the
//      scans, in [kLeastOperand, kGreatestOperand] and at most kMostBandRows
//      rows; --guide-radius or --guide-length not a finite number above
//      zero, --wall not a finite number of at least zero; --profile or
//      --touchstone with an empty FILE; --density not a number in
//      [kLeastDensity, kGreatestDensity]. --help or --version ends the
//      reading where it stands;
//   2. --cut-phi or --cut-origin only with --cut; --profile, --guide-radius,
//      --guide-length, --wall, --density and --touchstone only with
//      --model full-wave; --profile with none of --guide-radius,
//      --guide-length and --wall; --band with neither --edge-angle,
//      --f-over-d nor --cut, which need one frequency;
//   3. at most kMostAngles angles in the pattern table; with --cut, a step
//      of at most 180 and at most kMostCutLines lines of fields in all;
//   4. the operands the form takes, no more, no fewer;
//   5. RADIUS, SLANT and FREQUENCY, each a finite number above zero and in
//      [kLeastOperand, kGreatestOperand];
//   6. with the aperture model, RADIUS below SLANT: no cone has a >= L (the
//      full-wave model's geometry check says it for its cone, which allows
//      the open-ended guide, RADIUS equal to --guide-radius);
//   7. ka = 2 pi a / lambda at most kLargestKa, at the highest frequency.
// The full-wave body itself is checked later, when it is built
// (pattern/fullwave_horn.hpp).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fullwave/segmentation.hpp"
#include "horn/arithmetic.hpp"
#include "pattern/edge_scan.hpp"
#include "pattern/horn_quantities.hpp"
#include "pattern/value_scan.hpp"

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

// --band: a table over frequency, one full-wave solution a row, a tenth of
// a second or more each.
inline constexpr double kMostBandRows = 1000;
// --density, segments per wavelength. Below six the moment method no longer
// resolves the currents (twelve, the default, is where doubling it moves no
// figure of the validation horn beyond the convergence test's tolerances);
// sixty, five times the default, costs 125 times its factorisation.
inline constexpr double kLeastDensity = 6;
inline constexpr double kGreatestDensity = 60;

// The beginning of every line the program writes to standard error.
inline constexpr std::string_view kDiagnosticPrefix = "velmor-pattern: ";

enum class OutputFormat { report, csv, json };

// Which model computes the pattern: the aperture field's integral, or the
// full-wave solution of the whole horn (src/fullwave).
enum class Model { aperture, fullWave };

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

// An option that takes START:STOP:STEP: as given, and its range. One value
// (where the option takes one) has start == stop and step 0.
struct ScanArgument {
    std::string_view text;
    bool scan;
    ScanRange range;
};

// --guide-radius, --guide-length, --wall and --density: the text and its
// value (lengths in the unit).
struct NumberArgument {
    std::string_view text;
    double value;
};

// The full-wave model's horn: the cone of the operands on a feed guide
// (each dimension not given is the default at the run's frequency, for a
// band at its centre, fullwave/feed_defaults.hpp), or a profile file.
struct FullWaveOptions {
    std::optional<NumberArgument> guideRadius, guideLength, wall;
    std::optional<std::string_view> profile;  // FILE
    NumberArgument density{"12", fullwave::kDefaultPerWavelength};
    std::optional<std::string_view> touchstone;  // FILE
};

struct Request {
    LengthUnit unit = LengthUnit::inch;
    OutputFormat format = OutputFormat::report;
    AngleArgument step{"1", 1};
    AngleArgument to{"90", 90};
    HornArgument radius{}, slant{}, frequency{};
    std::optional<EdgeArgument> edge;  // --edge-angle or --f-over-d
    std::optional<CutRequest> cut;  // nothing without --cut
    Model model = Model::aperture;
    // --band START:STOP:STEP in GHz; then `frequency` is not given.
    std::optional<ScanArgument> band;
    // With --profile, `radius` and `slant` are not given.
    FullWaveOptions fullWave;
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
