/*
 * Turns argv into a horn request or into help, version or a usage error, stopping at the first
 * error found. scan hands getopt_long a copy of argv in which arguments that look like negative
 * numbers become kNumberStandIn. It checks each option's value with the helpers above as it meets
 * it, then checks --cut and the options that go together. parseArguments then checks the angle
 * table's size, the cut's size and the operand count, reads the operands, and checks RADIUS
 * against SLANT and the largest ka. The getopt globals optind, optarg, optopt and opterr are
 * shared state: scan resets them before its loop and reads them after each getopt_long call.
 */
#include "pattern/arguments.hpp"

#include <getopt.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "pattern/angle_grid.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/number_text.hpp"
#include "pattern/quoted_argument.hpp"

namespace pattern {

namespace {

// Appended to the diagnostics for misused options or operands; the range checks of a single value
// leave it off.
constexpr std::string_view kSeeHelp = "; see velmor-pattern --help";

// Long-option codes start at 256, above every char value, so getopt_long's codes 1, ':' and '?'
// can never be mistaken for an option.
enum OptionCode : int {
    kOperand = 1,  // getopt_long's code for an argument that is not an option
    kMissingValue = ':',
    // getopt_long returns this both for an unknown option and for a value given to a no-value
    // option; the two are told apart by optopt at the kUnknownOption case.
    kUnknownOption = '?',
    kUnit = 256,
    kStep,
    kTo,
    kCsv,
    kJson,
    kHelp,
    kVersion,
    kEdgeAngle,
    kFOverD,
    kCut,
    kCutPhi,
    kCutOrigin,
    kModel,
    kBand,
    kGuideRadius,
    kGuideLength,
    kWall,
    kProfile,
    kDensity,
    kTouchstone,
};

// A null flag makes getopt_long return val. The optstring "-:" defines no short options, so only
// these long names, or any unique prefix of one, are recognised. The all-null entry ends the table
// for getopt_long, optionName and candidates.
constexpr struct option kOptions[] = {
    {"unit", required_argument, nullptr, kUnit},
    {"step", required_argument, nullptr, kStep},
    {"to", required_argument, nullptr, kTo},
    {"csv", no_argument, nullptr, kCsv},
    {"json", no_argument, nullptr, kJson},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"edge-angle", required_argument, nullptr, kEdgeAngle},
    {"f-over-d", required_argument, nullptr, kFOverD},
    {"cut", required_argument, nullptr, kCut},
    {"cut-phi", required_argument, nullptr, kCutPhi},
    {"cut-origin", required_argument, nullptr, kCutOrigin},
    {"model", required_argument, nullptr, kModel},
    {"band", required_argument, nullptr, kBand},
    {"guide-radius", required_argument, nullptr, kGuideRadius},
    {"guide-length", required_argument, nullptr, kGuideLength},
    {"wall", required_argument, nullptr, kWall},
    {"profile", required_argument, nullptr, kProfile},
    {"density", required_argument, nullptr, kDensity},
    {"touchstone", required_argument, nullptr, kTouchstone},
    {nullptr, 0, nullptr, 0},
};

// The long name of an option's code, or nothing for any other code.
std::string_view optionName(int code) {
    for (const struct option* known = kOptions; known->name != nullptr; ++known) {
        if (known->val == code) return known->name;
    }
    // Codes such as kOperand, '?' or 0 give an empty name, which the kUnknownOption case tests
    // with empty().
    return {};
}

UsageError usageError(std::string_view what) { return {std::string(kDiagnosticPrefix) + std::string(what)}; }

// getopt_long reports "--c", which begins --csv and --cut alike, as it
// reports an unknown option: the options a long-option argument's name
// begins, "--csv, --cut, ..." when there are two or more, else nothing.
std::string candidates(std::string_view element) {
    if (!element.starts_with("--")) return {};
    // The name runs from after "--" up to any '='. With no '=', find gives npos, and npos - 2
    // still takes the rest: "--c=3" gives "c", "--cut" gives "cut".
    const std::string_view name = element.substr(2, element.find('=') - 2);
    std::string names;
    int count = 0;
    for (const struct option* known = kOptions; known->name != nullptr; ++known) {
        if (!std::string_view(known->name).starts_with(name)) continue;
        names += (count++ > 0 ? ", --" : "--") + std::string(known->name);
    }
    // One match or none gives nothing, which leaves the caller's plain "unknown option" message.
    return count >= 2 ? names : std::string();
}

// "NAME 'text' is not a number", and the like, for a number that fails to
// read; nothing when it reads.
std::optional<UsageError> numberError(std::string_view name, std::string_view text, NumberError error) {
    const std::string shown = std::string(name) + " " + quoteArgument(text);
    switch (error) {
    case NumberError::none: return std::nullopt;
    case NumberError::notANumber: return usageError(shown + " is not a number");
    case NumberError::notFinite: return usageError(shown + " is not a finite number");
    case NumberError::outOfRange: return usageError(shown + " is beyond the range of a double");
    }
    // Reached only for a value outside the enumerators that the switch names.
    return std::nullopt;
}

// --step or --to: a finite number in (0, largest].
std::variant<AngleArgument, UsageError> angleArgument(int code, std::string_view text) {
    const std::string name = "--" + std::string(optionName(code));
    const NumberReading reading = readNumber(text);
    if (std::optional<UsageError> error = numberError(name, text, reading.error)) return *error;
    // The negated comparison also rejects a NaN. The sign is tested before the lower bound, so -1
    // gets "not above zero" rather than "below 1e-9".
    if (code == kStep && !(reading.value > 0)) return usageError(name + " " + quoteArgument(text) + " is not above zero");
    if (code == kStep && !(reading.value >= kSmallestStep))
        return usageError(name + " " + quoteArgument(text) + " is below 1e-9");
    if (code == kTo && !(reading.value > 0 && reading.value <= kLargestAngle))
        return usageError(name + " " + quoteArgument(text) + " is not in (0, 180]");
    // The text is kept next to the value so that later diagnostics can quote the argument as the
    // user typed it.
    return AngleArgument{text, reading.value};
}

// What a START:STOP:STEP option takes: values in [lowest, highest], the
// range as its diagnostics print it, and the name of its one-value form
// ("DEG"), or nothing where START:STOP:STEP is its only form.
struct ScanRule {
    // Bounds for START and STOP, and for the single value when that form is allowed.
    double lowest, highest;
    std::string range;
    // Empty when the option takes only START:STOP:STEP, as --band does.
    std::string_view single;
    // The limit on scanRowCount's count for the range.
    double mostRows;
};

// One value in the rule's range, or START:STOP:STEP with START and STOP in
// it, START <= STOP, STEP above zero and at most mostRows rows. `name` is
// the option as shown, "--edge-angle".
std::variant<ScanArgument, UsageError> scanArgument(const std::string& name, std::string_view text,
                                                    const ScanRule& rule) {
    const std::string shown = name + " " + quoteArgument(text);
    std::string_view parts[3];
    // Zero colons means one value and two means a scan; any other count is rejected. For example,
    // "10:20" has one colon and fails.
    const std::size_t colons = static_cast<std::size_t>(std::count(text.begin(), text.end(), ':'));
    if (colons != 2 && (colons != 0 || rule.single.empty()))
        return usageError(shown + (rule.single.empty() ? " is not START:STOP:STEP"
                                                        : " is neither " + std::string(rule.single) +
                                                              " nor START:STOP:STEP"));
    // Each part ends at the next colon, or at the text's end for the last part. "10:20:0.5" splits
    // into "10", "20" and "0.5", and one value with no colon is the whole text.
    for (std::size_t part = 0, from = 0; part <= colons; ++part) {
        const std::size_t end = part == colons ? text.size() : text.find(':', from);
        parts[part] = text.substr(from, end - from);
        from = end + 1;
    }
    constexpr std::string_view kPartNames[] = {"START", "STOP", "STEP"};
    double values[3] = {};
    for (std::size_t part = 0; part <= colons; ++part) {
        // A single value is reported under the option's name alone; a scan part is reported as the
        // whole argument followed by ": START", ": STOP" or ": STEP".
        const std::string partName = colons == 0 ? name : shown + ": " + std::string(kPartNames[part]);
        const NumberReading reading = readNumber(parts[part]);
        if (std::optional<UsageError> error = numberError(partName, parts[part], reading.error)) return *error;
        values[part] = reading.value;
        const std::string partShown = partName + " " + quoteArgument(parts[part]);
        // Only START and STOP are held to the rule's range, and a single value is checked as
        // START. STEP only has to be above zero.
        if (part < 2 && !(reading.value >= rule.lowest && reading.value <= rule.highest))
            return usageError(partShown + " is not in " + rule.range);
        if (part == 2 && !(reading.value > 0)) return usageError(partShown + " is not above zero");
    }
    // A single value becomes a range of start == stop with step 0, marked as no scan.
    if (colons == 0) return ScanArgument{text, false, {values[0], values[0], 0}};

    // STOP equal to START is allowed; only STOP below START is rejected.
    if (values[1] < values[0])
        return usageError(shown + ": STOP " + quoteArgument(parts[1]) + " is below START " + quoteArgument(parts[0]));
    const ScanRange range{values[0], values[1], values[2]};
    const double rows = scanRowCount(range);
    // The row count is a double, so an enormous scan is compared and printed without integer
    // overflow.
    if (rows > rule.mostRows) {
        std::string what = shown + " gives ";
        appendSignificant(what, rows, 12);
        what += " rows, more than ";
        appendSignificant(what, rule.mostRows, 12);
        return usageError(what);
    }
    return ScanArgument{text, true, range};
}

// --edge-angle or --f-over-d: one value in its range, or a scan of
// reflectors.
std::variant<EdgeArgument, UsageError> edgeArgument(int code, std::string_view text) {
    const bool angle = code == kEdgeAngle;
    // Each bound is printed to 6 significant digits after the "[" set here, giving the range text
    // used in the "is not in" diagnostics.
    ScanRule rule{angle ? kSmallestEdgeAngle : kSmallestFOverD, angle ? kLargestEdgeAngle : kLargestFOverD, "[",
                  angle ? "DEG" : "X", kMostEdgeRows};
    appendSignificant(rule.range, rule.lowest, 6);
    rule.range += ", ";
    appendSignificant(rule.range, rule.highest, 6);
    rule.range += "]";
    std::variant<ScanArgument, UsageError> scan = scanArgument("--" + std::string(optionName(code)), text, rule);
    if (auto* error = std::get_if<UsageError>(&scan)) return std::move(*error);
    const ScanArgument& given = std::get<ScanArgument>(scan);
    // For a single value, start and stop are equal and step is 0, as scanArgument set them.
    return EdgeArgument{angle ? EdgeForm::angle : EdgeForm::fOverD, text, given.scan, given.range.start,
                        given.range.stop, given.range.step};
}

// --band: START:STOP:STEP in GHz, the operands' range.
std::variant<ScanArgument, UsageError> bandArgument(std::string_view text) {
    // The band has no one-value form, so a plain number fails with "is not START:STOP:STEP". Its
    // bounds are the same as FREQUENCY's.
    return scanArgument("--band", text, {kLeastOperand, kGreatestOperand, "[1e-4, 1e5]", {}, kMostBandRows});
}

// --guide-radius and --guide-length: a finite number above zero; --wall: a
// finite number of at least zero; --density: a number in its range.
std::variant<NumberArgument, UsageError> numberArgument(int code, std::string_view text) {
    const std::string name = "--" + std::string(optionName(code));
    const std::string shown = name + " " + quoteArgument(text);
    const NumberReading reading = readNumber(text);
    if (std::optional<UsageError> error = numberError(name, text, reading.error)) return *error;
    // Each code meets only its own check; --guide-radius and --guide-length must be above zero,
    // while --wall may be exactly zero.
    if (code == kWall && !(reading.value >= 0)) return usageError(shown + " is below zero");
    if (code == kDensity && !(reading.value >= kLeastDensity && reading.value <= kGreatestDensity))
        return usageError(shown + " is not in [6, 60]");
    if ((code == kGuideRadius || code == kGuideLength) && !(reading.value > 0))
        return usageError(shown + " is not above zero");
    return NumberArgument{text, reading.value};
}

// Reads one operand, which is RADIUS, SLANT or FREQUENCY under the name `name`. The above-zero
// test comes before the range test, so 0 or -1 gets the more direct message.
std::variant<HornArgument, UsageError> hornArgument(std::string_view name, std::string_view text) {
    const NumberReading reading = readNumber(text);
    if (std::optional<UsageError> error = numberError(name, text, reading.error)) return *error;
    if (!(reading.value > 0)) return usageError(std::string(name) + " " + quoteArgument(text) + " is not above zero");
    if (!(reading.value >= kLeastOperand && reading.value <= kGreatestOperand))
        return usageError(std::string(name) + " " + quoteArgument(text) + " is not in [1e-4, 1e5]");
    // The third field holds readReal's reading of the same text, taken once readNumber has
    // accepted it.
    return HornArgument{text, reading.value, readReal(text).value()};
}

// --cut-phi: comma-separated degrees, each in [0, 360), none twice.
std::variant<std::vector<double>, UsageError> cutAngles(std::string_view list) {
    std::vector<double> angles;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // The last piece has no comma after it, and substr with npos takes the rest, so "0,90"
        // gives "0" and then "90".
        const std::string_view text = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::string name = "--cut-phi angle " + quoteArgument(text);
        const NumberReading reading = readNumber(text);
        if (std::optional<UsageError> error = numberError("--cut-phi angle", text, reading.error)) return *error;
        if (!(reading.value >= 0 && reading.value < kFullTurn)) return usageError(name + " is not in [0, 360)");
        // Duplicates are compared as doubles, so two texts that read to the same double count as
        // the same angle. Each new angle is checked against all earlier ones.
        for (const double earlier : angles) {
            if (earlier == reading.value) return usageError(name + " is given twice");
        }
        angles.push_back(reading.value);
        // The list ends after the piece with no comma after it; "0,90" is returned as {0, 90}.
        if (comma == std::string_view::npos) return angles;
        start = comma + 1;
    }
}

// The options that go together, or not: the full-wave model's options need
// it; a profile is the whole horn; a band has no one frequency for a
// reflector or a cut file.
std::optional<UsageError> combinationError(const Request& request, const std::vector<int>& fullWaveOnly) {
    const std::string seeHelp(kSeeHelp);
    // Only the first full-wave option given is named, because fullWaveOnly keeps command-line
    // order.
    if (request.model != Model::fullWave && !fullWaveOnly.empty())
        return usageError("--" + std::string(optionName(fullWaveOnly.front())) + " needs --model full-wave" + seeHelp);
    const FullWaveOptions& options = request.fullWave;
    if (options.profile) {
        // When several cone options come with --profile, the one named is found in this fixed
        // order, not in the order they were given.
        const char* cone = options.guideRadius   ? "--guide-radius"
                           : options.guideLength ? "--guide-length"
                           : options.wall        ? "--wall"
                                                 : nullptr;
        if (cone) return usageError("--profile and " + std::string(cone) + " cannot be given together" + seeHelp);
    }
    if (request.band && request.edge)
        return usageError(std::string(request.edge->form == EdgeForm::angle ? "--edge-angle" : "--f-over-d") +
                          " needs one frequency, not --band" + seeHelp);
    if (request.band && request.cut) return usageError("--cut needs one frequency, not --band" + seeHelp);
    return std::nullopt;
}

// The options and the operands, in the order given; "--" ends the options.
struct ScannedArguments {
    Request request;
    std::vector<std::string_view> operands;
};

// getopt_long would take a negative number for a cluster of short options;
// it is handed an empty argument in its place, which it passes as an
// operand (or as an option's value), and the text is taken back from argv.
char kNumberStandIn[] = "";

std::variant<ScannedArguments, ShowHelp, ShowVersion, UsageError> scan(int argc, const char* const argv[]) {
    std::vector<char*> scanned;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // argv[0] is never replaced, and nothing after "--" is replaced, since those arguments are
        // read back from argv directly at the end of scan.
        const bool standIn = i > 0 && !optionsEnded && looksLikeNegativeNumber(argument);
        optionsEnded = optionsEnded || argument == "--";
        scanned.push_back(standIn ? kNumberStandIn : const_cast<char*>(argv[i]));
    }
    // getopt_long expects a null pointer after the last argument, as argv has.
    scanned.push_back(nullptr);

    ScannedArguments result;
    Request& request = result.request;
    bool csv = false, json = false;
    bool edgeAngle = false, fOverD = false;
    CutRequest cut;
    bool cutGiven = false, cutPhiGiven = false, cutOriginGiven = false;
    std::vector<int> fullWaveOnly;  // the options of the full-wave model given, in order
    // optind = 0 makes glibc start afresh; a leading '-' returns operands in
    // place (no permuting, whatever POSIXLY_CORRECT says); ':' reports a
    // missing value apart from an unknown option. opterr = 0: no messages.
    ::optind = 0;
    ::opterr = 0;
    for (;;) {
        // optind before the call indexes the argument getopt_long will read next, or is 0 before
        // the first call. That argument is quoted in diagnostics, so for "--step" followed by its
        // value the option itself is shown.
        const int at = ::optind == 0 ? 1 : ::optind;  // the argument being read
        const int code = ::getopt_long(argc, scanned.data(), "-:", kOptions, nullptr);
        if (code == -1) break;
        const std::string_view element = argv[at];
        const std::string_view value = ::optarg == kNumberStandIn ? argv[::optind - 1] : ::optarg ? ::optarg : "";
        switch (code) {
        case kOperand: result.operands.push_back(value); break;
        case kMissingValue:
            // For a missing value, optopt holds the option's code, so its full name is shown even
            // if only a prefix was typed.
            return usageError("option --" + std::string(optionName(::optopt)) + " needs a value: " +
                              quoteArgument(element) + std::string(kSeeHelp));
        case kUnknownOption:
            // A known optopt here means a value was attached to a no-value option, such as
            // "--csv=1".
            if (!optionName(::optopt).empty())
                return usageError("option --" + std::string(optionName(::optopt)) + " takes no value: " +
                                  quoteArgument(element) + std::string(kSeeHelp));
            if (const std::string names = candidates(element); !names.empty())
                return usageError("option " + quoteArgument(element) + " is ambiguous: " + names + std::string(kSeeHelp));
            return usageError("unknown option " + quoteArgument(element) + std::string(kSeeHelp));
        case kUnit:
            if (value == "in") {
                request.unit = LengthUnit::inch;
            } else if (value == "cm") {
                request.unit = LengthUnit::centimetre;
            } else {
                return usageError("--unit " + quoteArgument(value) + " is neither in nor cm");
            }
            break;
        case kStep:
        case kTo: {
            std::variant<AngleArgument, UsageError> angle = angleArgument(code, value);
            if (auto* error = std::get_if<UsageError>(&angle)) return std::move(*error);
            (code == kStep ? request.step : request.to) = std::get<AngleArgument>(angle);
            break;
        }
        case kCsv:
        case kJson:
            (code == kCsv ? csv : json) = true;
            if (csv && json) return usageError("--csv and --json cannot be given together" + std::string(kSeeHelp));
            request.format = csv ? OutputFormat::csv : OutputFormat::json;
            break;
        case kEdgeAngle:
        case kFOverD: {
            (code == kEdgeAngle ? edgeAngle : fOverD) = true;
            if (edgeAngle && fOverD)
                return usageError("--edge-angle and --f-over-d cannot be given together" + std::string(kSeeHelp));
            std::variant<EdgeArgument, UsageError> edge = edgeArgument(code, value);
            if (auto* error = std::get_if<UsageError>(&edge)) return std::move(*error);
            request.edge = std::get<EdgeArgument>(edge);
            break;
        }
        case kCut:
            if (value.empty()) return usageError("--cut '' names no file");
            cut.path = value;
            cutGiven = true;
            break;
        case kCutPhi: {
            // A later --cut-phi replaces the whole earlier list instead of adding to it.
            std::variant<std::vector<double>, UsageError> angles = cutAngles(value);
            if (auto* error = std::get_if<UsageError>(&angles)) return std::move(*error);
            cut.phiDeg = std::move(std::get<std::vector<double>>(angles));
            cutPhiGiven = true;
            break;
        }
        case kCutOrigin:
            if (value == "aperture") {
                cut.origin = CutOrigin::aperture;
            } else if (value == "phase-centre") {
                cut.origin = CutOrigin::phaseCentre;
            } else {
                return usageError("--cut-origin " + quoteArgument(value) + " is neither aperture nor phase-centre");
            }
            cutOriginGiven = true;
            break;
        case kModel:
            if (value == "aperture") {
                request.model = Model::aperture;
            } else if (value == "full-wave") {
                request.model = Model::fullWave;
            } else {
                return usageError("--model " + quoteArgument(value) + " is neither aperture nor full-wave");
            }
            break;
        case kBand: {
            std::variant<ScanArgument, UsageError> band = bandArgument(value);
            if (auto* error = std::get_if<UsageError>(&band)) return std::move(*error);
            request.band = std::get<ScanArgument>(band);
            break;
        }
        case kGuideRadius:
        case kGuideLength:
        case kWall:
        case kDensity: {
            std::variant<NumberArgument, UsageError> number = numberArgument(code, value);
            if (auto* error = std::get_if<UsageError>(&number)) return std::move(*error);
            FullWaveOptions& options = request.fullWave;
            const NumberArgument given = std::get<NumberArgument>(number);
            if (code == kDensity) {
                options.density = given;
            } else {
                (code == kGuideRadius ? options.guideRadius : code == kGuideLength ? options.guideLength
                                                                                    : options.wall) = given;
            }
            // Recorded in order so that combinationError can name the first full-wave option
            // given.
            fullWaveOnly.push_back(code);
            break;
        }
        case kProfile:
        case kTouchstone:
            if (value.empty()) return usageError("--" + std::string(optionName(code)) + " '' names no file");
            (code == kProfile ? request.fullWave.profile : request.fullWave.touchstone) = value;
            fullWaveOnly.push_back(code);
            break;
        // Help and version return at once: an error in an earlier option has already been
        // returned, and the arguments after this one are not read.
        case kHelp: return ShowHelp{};
        case kVersion: return ShowVersion{};
        }
    }
    // After getopt_long returns -1, optind indexes the first argument not yet read, for example
    // the one after "--". These are taken from the original argv, so negative numbers come back as
    // typed.
    for (int i = ::optind; i < argc; ++i) result.operands.push_back(argv[i]);
    // Checked after the whole scan, so --cut-phi or --cut-origin may come before --cut.
    if (!cutGiven && (cutPhiGiven || cutOriginGiven))
        return usageError(std::string(cutPhiGiven ? "--cut-phi" : "--cut-origin") + " needs --cut FILE" +
                          std::string(kSeeHelp));
    if (cutGiven) request.cut = std::move(cut);
    if (std::optional<UsageError> error = combinationError(request, fullWaveOnly)) return std::move(*error);
    return result;
}

// With --cut: each cut's angles, 2K + 1 for the K of the table's grid to
// 180, and the lines of all the cuts together.
std::optional<UsageError> cutSizeError(const Request& request) {
    // Each cut's grid runs to kLargestAngle whatever --to says.
    const double half = angleCount(request.step.value, kLargestAngle) - 1;  // K
    // For example, --step 200 gives angleCount(200, 180) = floor(0.9) + 1 = 1, so K = 0.
    if (half < 1)
        return usageError("--cut at --step " + quoteArgument(request.step.text) +
                          " gives each cut the axis alone: its step must be at most 180");
    // With --step 1, K = 180 and each cut has 361 angles; three cuts give 1083 lines.
    const double angles = 2 * half + 1;
    const double lines = angles * static_cast<double>(request.cut->phiDeg.size());
    if (!(lines > kMostCutLines)) return std::nullopt;
    std::string what = "--cut at --step " + quoteArgument(request.step.text) + " gives ";
    appendSignificant(what, static_cast<double>(request.cut->phiDeg.size()), 12);
    what += request.cut->phiDeg.size() == 1 ? " cut of " : " cuts of ";
    appendSignificant(what, angles, 12);
    return usageError(what + " angles, more than 1000000 lines");
}

// The operands a request's form takes, in order: RADIUS and SLANT but for
// a profile, FREQUENCY but for a band.
std::vector<std::string_view> operandNames(const Request& request) {
    std::vector<std::string_view> names;
    // With --profile and --band both given, no operands are taken.
    if (!request.fullWave.profile) names.insert(names.end(), {"RADIUS", "SLANT"});
    if (!request.band) names.push_back("FREQUENCY");
    return names;
}

// "missing SLANT and FREQUENCY", "extra operand '5'", or nothing.
std::optional<UsageError> operandCountError(const std::vector<std::string_view>& operands,
                                            const std::vector<std::string_view>& names) {
    const std::string seeHelp(kSeeHelp);
    if (operands.size() > names.size())
        return usageError("extra operand " + quoteArgument(operands[names.size()]) + seeHelp);
    if (operands.size() == names.size()) return std::nullopt;
    std::string missing = "missing ";
    // The separator goes before every name but the first missing one. With no operands and three
    // names, the loop builds "missing RADIUS, SLANT and FREQUENCY"; with one operand it builds
    // "missing SLANT and FREQUENCY".
    for (std::size_t i = operands.size(); i < names.size(); ++i) {
        if (i > operands.size()) missing += i + 1 == names.size() ? " and " : ", ";
        missing += names[i];
    }
    return usageError(missing + seeHelp);
}

}  // namespace

Arguments parseArguments(int argc, const char* const argv[]) {
    auto scanned = scan(argc, argv);
    if (auto* error = std::get_if<UsageError>(&scanned)) return std::move(*error);
    if (std::holds_alternative<ShowHelp>(scanned)) return ShowHelp{};
    if (std::holds_alternative<ShowVersion>(scanned)) return ShowVersion{};
    // request and operands refer into `scanned`, so the request built by scan is filled in and
    // returned without a separate copy.
    auto& [request, operands] = std::get<ScannedArguments>(scanned);

    // The table's size is checked before the operands are read, so too many angles is reported
    // even when operands are missing.
    const double angles = angleCount(request.step.value, request.to.value);
    if (angles > kMostAngles) {
        std::string what = "--to " + quoteArgument(request.to.text) + " at --step " + quoteArgument(request.step.text) +
                           " gives ";
        appendSignificant(what, angles, 12);
        return usageError(what + " angles, more than 1000000");
    }
    if (request.cut) {
        if (std::optional<UsageError> error = cutSizeError(request)) return std::move(*error);
    }

    const std::vector<std::string_view> names = operandNames(request);
    if (std::optional<UsageError> error = operandCountError(operands, names)) return std::move(*error);
    // The operand count equals names.size() at this point. Each operand is stored in the field its
    // name picks.
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::variant<HornArgument, UsageError> operand = hornArgument(names[i], operands[i]);
        if (auto* error = std::get_if<UsageError>(&operand)) return std::move(*error);
        (names[i] == "RADIUS" ? request.radius : names[i] == "SLANT" ? request.slant : request.frequency) =
            std::get<HornArgument>(operand);
    }
    // A profile supplies the horn, so neither RADIUS against SLANT nor ka is checked here.
    if (request.fullWave.profile) return request;

    // Only the aperture model needs a below L. The negated test also rejects a NaN.
    if (request.model == Model::aperture && !(request.radius.value < request.slant.value))
        return usageError("RADIUS " + quoteArgument(request.radius.text) + " is not below SLANT " +
                          quoteArgument(request.slant.text) + ": no cone has a >= L");

    // Since ka is proportional to frequency, the band's top gives its largest value, and checking
    // ka there covers the whole band.
    const double highest = request.band ? request.band->range.stop : request.frequency.value;
    const double ka = hornQuantities(request.radius.value, request.slant.value, highest, request.unit).ka;
    if (!(ka <= kLargestKa)) {
        std::string what = "RADIUS " + quoteArgument(request.radius.text) + " " + std::string(unitName(request.unit)) +
                           (request.band ? " at the top of --band " + quoteArgument(request.band->text)
                                         : " at FREQUENCY " + quoteArgument(request.frequency.text) + " GHz") +
                           ": ka = ";
        appendSignificant(what, ka, 6);
        return usageError(what + " is above 1000");
    }
    return request;
}

}  // namespace pattern
