// The command line taken apart: every bad input with its exact diagnostic,
// and the good forms a user writes.

#include "pattern/arguments.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pattern/bad_arguments.hpp"

namespace pattern {
namespace {

// Builds argv the way main receives it: the program name, a pointer into each argument's
// characters, then a null pointer. argc leaves out the null, so {"2", "8", "10"} gives a
// five-entry argv and argc 4. The pointers lead into the caller's strings, which must outlive any
// text that the result views.
Arguments parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"velmor-pattern"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    // Keeps argv[argc] null, as the language gives it to main.
    argv.push_back(nullptr);
    return parseArguments(static_cast<int>(argv.size()) - 1, argv.data());
}

// The request, or a failure naming what came back instead. Its texts view
// into `arguments`.
Request request(const std::vector<std::string>& arguments) {
    const Arguments parsed = parse(arguments);
    // A usage error is reported with its own line, so a failing good form shows the diagnostic
    // rather than only a wrong alternative.
    if (const auto* error = std::get_if<UsageError>(&parsed)) ADD_FAILURE() << error->line;
    // Also fails on ShowHelp or ShowVersion, which carry no line to print.
    EXPECT_TRUE(std::holds_alternative<Request>(parsed));
    // On any other alternative a default Request comes back, so the caller's expectations still
    // run and fail instead of std::get throwing bad_variant_access.
    return std::holds_alternative<Request>(parsed) ? std::get<Request>(parsed) : Request{};
}

class BadArgumentsTest : public testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, GiveTheirOneLine) {
    const Arguments parsed = parse(GetParam().arguments);
    // Stops here if the parse did not fail, before std::get on the wrong alternative could throw.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    // Exact text with no line end, so any change to a diagnostic's wording, quoting or escaping
    // must be made in the table as well.
    EXPECT_EQ(std::get<UsageError>(parsed).line, GetParam().diagnostic);
}

// gtest numbers the instances by their index in kBadArguments, so inserting a row renames every
// later instance.
INSTANTIATE_TEST_SUITE_P(Table, BadArgumentsTest, testing::ValuesIn(kBadArguments));

TEST(ArgumentsTest, DefaultsAreInchesAReportAndOneDegreeTo90) {
    // A named vector, because the Request's texts view into these strings and r.radius.text is
    // read after the call.
    const std::vector<std::string> arguments = {"2", "8", "10"};
    const Request r = request(arguments);
    EXPECT_EQ(r.unit, LengthUnit::inch);
    EXPECT_EQ(r.format, OutputFormat::report);
    EXPECT_EQ(r.step.value, 1);
    EXPECT_EQ(r.to.value, 90);
    EXPECT_EQ(r.radius.text, "2");
    EXPECT_EQ(r.radius.value, 2);
    EXPECT_EQ(r.slant.value, 8);
    EXPECT_EQ(r.frequency.value, 10);
}

// One accepted command line with the step, end angle, unit and format it must yield. Every row
// ends in the operands 2 8 10, which ReadsAsMeant checks as constants.
struct GoodForm {
    std::vector<std::string> arguments;
    double step;
    double to;
    LengthUnit unit;
    OutputFormat format;
};

// Prints the form as a BadArguments with an empty diagnostic, so a failing row is named by its
// escaped command line. gtest finds this overload by argument-dependent lookup on GoodForm.
void PrintTo(const GoodForm& form, std::ostream* out) { PrintTo(BadArguments{form.arguments, ""}, out); }

class GoodFormTest : public testing::TestWithParam<GoodForm> {};

TEST_P(GoodFormTest, ReadsAsMeant) {
    const Request r = request(GetParam().arguments);
    EXPECT_EQ(r.step.value, GetParam().step);
    EXPECT_EQ(r.to.value, GetParam().to);
    EXPECT_EQ(r.unit, GetParam().unit);
    EXPECT_EQ(r.format, GetParam().format);
    EXPECT_EQ(r.radius.value, 2);
    EXPECT_EQ(r.slant.value, 8);
    EXPECT_EQ(r.frequency.value, 10);
}

// Short names that keep each table row on one line.
constexpr LengthUnit in = LengthUnit::inch, cm = LengthUnit::centimetre;
constexpr OutputFormat report = OutputFormat::report, csv = OutputFormat::csv, json = OutputFormat::json;

// --step 0.00009 with --to 89.99991 gives 89.99991/0.00009 + 1 = 1000000 angles, the most allowed;
// --to 90 at that step gives 1000001 and is refused. 1e-9 is the smallest step accepted, and a
// step may exceed --to, as 1000 against 1e-300 shows. Each shortened name resolves to the one
// option it begins: --st to --step, --u to --unit, --cs to --csv.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodFormTest,
    testing::Values(
        // A value after '=' or as the next argument; shortened names.
        GoodForm{{"--step=0.5", "2", "8", "10"}, 0.5, 90, in, report},
        GoodForm{{"--step", "0.5", "2", "8", "10"}, 0.5, 90, in, report},
        GoodForm{{"--st", "0.5", "--to=45", "--u", "cm", "--cs", "2", "8", "10"}, 0.5, 45, cm, csv},
        GoodForm{{"--unit=in", "--json", "2", "8", "10"}, 1, 90, in, json},
        // Options among and after the operands.
        GoodForm{{"2", "--step", "0.5", "8", "10"}, 0.5, 90, in, report},
        GoodForm{{"2", "8", "10", "--to", "180", "--csv"}, 1, 180, in, csv},
        // "--" ends the options.
        GoodForm{{"--json", "--", "2", "8", "10"}, 1, 90, in, json},
        GoodForm{{"2", "--", "8", "10"}, 1, 90, in, report},
        // Given twice, the last counts; --csv twice is --csv.
        GoodForm{{"--step", "2", "--step", "3", "--unit", "cm", "--unit", "in", "2", "8", "10"}, 3, 90, in, report},
        GoodForm{{"--csv", "--csv", "2", "8", "10"}, 1, 90, in, csv},
        // Exponents, points at either end, the edges of the ranges.
        GoodForm{{"--step", "1e-1", "--to", "180", "2.", "8e0", ".1e2"}, 0.1, 180, in, report},
        GoodForm{{"--step", "0.00009", "--to", "89.99991", "2", "8", "10"}, 0.00009, 89.99991, in, report},
        GoodForm{{"--step", "1000", "--to", "1e-300", "2", "8", "10"}, 1000, 1e-300, in, report},
        GoodForm{{"--step", "1e-9", "--to", "1e-4", "2", "8", "10"}, 1e-9, 1e-4, in, report}));

// Without --cut, r.cut stays empty, even though --cut-phi and --cut-origin have defaults.
TEST(ArgumentsTest, NoCutFileUnlessAsked) { EXPECT_FALSE(request({"2", "8", "10"}).cut); }

struct CutForm {
    std::vector<std::string> arguments;
    std::string_view path;
    std::vector<double> phiDeg;
    CutOrigin origin;
};

void PrintTo(const CutForm& form, std::ostream* out) { PrintTo(BadArguments{form.arguments, ""}, out); }

class CutFormTest : public testing::TestWithParam<CutForm> {};

TEST_P(CutFormTest, ReadsAsMeant) {
    const Request r = request(GetParam().arguments);
    // Stops on an empty cut before the dereferences below.
    ASSERT_TRUE(r.cut);
    EXPECT_EQ(r.cut->path, GetParam().path);
    // Compared as a whole vector, so order counts: "90,0" must come back as {90, 0}.
    EXPECT_EQ(r.cut->phiDeg, GetParam().phiDeg);
    EXPECT_EQ(r.cut->origin, GetParam().origin);
}

constexpr CutOrigin aperture = CutOrigin::aperture, phaseCentre = CutOrigin::phaseCentre;

// A cut's angle count depends on --step over 360 degrees, not on --to. Step 180 gives 360/180 + 1
// = 3, the largest step allowed. Step 0.001 gives 360001 per cut, or 720002 lines for two cuts,
// under the 1000000-line limit. The value after --cut is a file name even when it starts with '-'
// or reads as an option.
INSTANTIATE_TEST_SUITE_P(
    Table, CutFormTest,
    testing::Values(
        // The defaults: the principal planes and the diagonal, from the aperture centre.
        CutForm{{"--cut", "horn.cut", "2", "8", "10"}, "horn.cut", {0, 45, 90}, aperture},
        // --cut-phi and --cut-origin before or after --cut; shortened; given twice, the last.
        CutForm{{"--cut-phi", "90,0", "--cut=a b", "2", "8", "10"}, "a b", {90, 0}, aperture},
        CutForm{{"--cut-o", "phase-centre", "--cut-p=359.5", "--cut", "x", "2", "8", "10"}, "x", {359.5}, phaseCentre},
        CutForm{{"--cut", "x", "--cut", "y", "--cut-phi", "1", "--cut-phi", "2,3", "--cut-origin", "phase-centre",
                 "--cut-origin", "aperture", "2", "8", "10"},
                "y",
                {2, 3},
                aperture},
        // A FILE that looks like a number or an option is a file.
        CutForm{{"--cut", "-1", "2", "8", "10"}, "-1", {0, 45, 90}, aperture},
        CutForm{{"--cut=--csv", "2", "8", "10"}, "--csv", {0, 45, 90}, aperture},
        // The ends: 0 and just below 360; a step of 180 gives three angles a cut.
        CutForm{{"--cut", "x", "--cut-phi", "0,359.999", "--step", "180", "2", "8", "10"}, "x", {0, 359.999},
                aperture},
        // 2 cuts of 360001 angles: 720002 lines.
        CutForm{{"--cut", "x", "--cut-phi", "0,90", "--step", "0.001", "2", "8", "10"}, "x", {0, 90}, aperture}));

// An expected edge, empty when neither --edge-angle nor --f-over-d is given.
struct EdgeCase {
    std::vector<std::string> arguments;
    std::optional<EdgeArgument> edge;  // text aside
};

void PrintTo(const EdgeCase& form, std::ostream* out) { PrintTo(BadArguments{form.arguments, ""}, out); }

class EdgeFormTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeFormTest, ReadsAsMeant) {
    const Request r = request(GetParam().arguments);
    // Presence must match first; the early return then covers the rows that expect none.
    ASSERT_EQ(r.edge.has_value(), GetParam().edge.has_value());
    if (!r.edge) return;
    EXPECT_EQ(r.edge->form, GetParam().edge->form);
    EXPECT_EQ(r.edge->scan, GetParam().edge->scan);
    EXPECT_EQ(r.edge->start, GetParam().edge->start);
    EXPECT_EQ(r.edge->stop, GetParam().edge->stop);
    EXPECT_EQ(r.edge->step, GetParam().edge->step);
}

constexpr EdgeForm byAngle = EdgeForm::angle, byRatio = EdgeForm::fOverD;

// A single value reads as scan false, with start equal to stop and a step of 0. START:STOP:STEP
// reads as scan true. Rows are (STOP − START)/STEP + 1 and at most 1000: 1:90:0.0891 passes
// because 89/0.0891 ≈ 998.9. A step larger than the span, as in 1:90:1000, still gives one row.
// Angles range over [1, 90] and f/D over [0.25, 25], both ends included.
INSTANTIATE_TEST_SUITE_P(
    Table, EdgeFormTest,
    testing::Values(
        EdgeCase{{"2", "8", "10"}, std::nullopt},
        EdgeCase{{"--edge-angle", "60", "2", "8", "10"}, EdgeArgument{byAngle, "", false, 60, 60, 0}},
        // The ends of the ranges; shortened names; '='.
        EdgeCase{{"--e=1", "2", "8", "10"}, EdgeArgument{byAngle, "", false, 1, 1, 0}},
        EdgeCase{{"--edge-angle", "90", "2", "8", "10"}, EdgeArgument{byAngle, "", false, 90, 90, 0}},
        EdgeCase{{"--f", "0.25", "2", "8", "10"}, EdgeArgument{byRatio, "", false, 0.25, 0.25, 0}},
        EdgeCase{{"2", "8", "10", "--f-over-d=25"}, EdgeArgument{byRatio, "", false, 25, 25, 0}},
        // Scans, down to one row, up to a thousand.
        EdgeCase{{"--edge-angle", "10:90:0.5", "2", "8", "10"}, EdgeArgument{byAngle, "", true, 10, 90, 0.5}},
        EdgeCase{{"--f-over-d", "0.25:1:5e-2", "2", "8", "10"}, EdgeArgument{byRatio, "", true, 0.25, 1, 0.05}},
        EdgeCase{{"--edge-angle", "30:30:1", "2", "8", "10"}, EdgeArgument{byAngle, "", true, 30, 30, 1}},
        EdgeCase{{"--edge-angle", "1:90:0.0891", "2", "8", "10"}, EdgeArgument{byAngle, "", true, 1, 90, 0.0891}},
        EdgeCase{{"--edge-angle", "1:90:1000", "2", "8", "10"}, EdgeArgument{byAngle, "", true, 1, 90, 1000}},
        // Given twice, the last counts.
        EdgeCase{{"--edge-angle", "30", "--edge-angle", "40:50:5", "2", "8", "10"},
                  EdgeArgument{byAngle, "", true, 40, 50, 5}}));

// Under the aperture model every full-wave setting is empty, yet density still gets its default of
// 12.
TEST(ArgumentsTest, TheApertureModelUnlessAsked) {
    const Request r = request({"2", "8", "10"});
    EXPECT_EQ(r.model, Model::aperture);
    EXPECT_FALSE(r.band);
    EXPECT_FALSE(r.fullWave.guideRadius || r.fullWave.guideLength || r.fullWave.wall || r.fullWave.profile ||
                 r.fullWave.touchstone);
    EXPECT_EQ(r.fullWave.density.value, 12);
}

// Each shortened name (--guide-r, --guide-l, --dens, --touch) resolves to one full-wave option.
// --wall accepts 0, since only values below zero are refused.
TEST(ArgumentsTest, TheFullWaveModelsCone) {
    const std::vector<std::string> arguments = {"--model", "full-wave", "--guide-r", "1.25", "--guide-l=3", "--wall",
                                                "0",       "--dens",    "24",       "--touch", "s.s1p", "4.5", "15", "10"};
    // The vector is named so that the touchstone and density texts in r outlive the call.
    const Request r = request(arguments);
    EXPECT_EQ(r.model, Model::fullWave);
    ASSERT_TRUE(r.fullWave.guideRadius && r.fullWave.guideLength && r.fullWave.wall && r.fullWave.touchstone);
    EXPECT_EQ(r.fullWave.guideRadius->value, 1.25);
    EXPECT_EQ(r.fullWave.guideLength->value, 3);
    EXPECT_EQ(r.fullWave.wall->value, 0);
    EXPECT_EQ(r.fullWave.density.value, 24);
    EXPECT_EQ(r.fullWave.density.text, "24");
    EXPECT_EQ(*r.fullWave.touchstone, "s.s1p");
    EXPECT_FALSE(r.fullWave.profile);
}

// The open-ended guide: RADIUS is the guide's radius, SLANT is not used and
// may be below it; the geometry check, not the parser, judges it.
TEST(ArgumentsTest, TheFullWaveModelLeavesAConesShapeToItsGeometryCheck) {
    // In the full-wave model, SLANT 1 below RADIUS 2 passes; the aperture model refuses the same
    // input because RADIUS is not below SLANT.
    EXPECT_EQ(request({"--model", "full-wave", "--guide-radius", "2", "2", "1", "10"}).slant.value, 1);
    // Without --guide-radius, RADIUS 8 above SLANT 2 passes as well.
    EXPECT_EQ(request({"--model", "full-wave", "8", "2", "10"}).radius.value, 8);
}

// With --profile, FREQUENCY is the only operand; with --profile and --band there are no operands.
TEST(ArgumentsTest, AProfileTakesOnlyTheFrequencyAndABandNone) {
    const std::vector<std::string> one = {"--model=full-wave", "--profile", "horn.profile", "10"};
    const Request r = request(one);
    EXPECT_EQ(*r.fullWave.profile, "horn.profile");
    EXPECT_EQ(r.frequency.value, 10);
    const std::vector<std::string> band = {"--model=full-wave", "--profile", "horn.profile", "--band", "9:11:0.5"};
    const Request b = request(band);
    ASSERT_TRUE(b.band);
    EXPECT_EQ(b.band->range.start, 9);
    EXPECT_EQ(b.band->range.stop, 11);
    EXPECT_EQ(b.band->range.step, 0.5);
}

// In either model, --band takes the place of FREQUENCY and leaves RADIUS and SLANT as operands.
TEST(ArgumentsTest, ABandOfEitherModelTakesRadiusAndSlant) {
    for (const char* model : {"aperture", "full-wave"}) {
        const std::vector<std::string> arguments = {"--model", model, "--band", "9:11:0.1", "2", "8"};
        const Request r = request(arguments);
        ASSERT_TRUE(r.band);
        EXPECT_TRUE(r.band->scan);
        EXPECT_EQ(r.radius.value, 2);
        EXPECT_EQ(r.slant.value, 8);
        // 9:11:0.1 gives 2/0.1 + 1 = 21 rows.
        EXPECT_EQ(scanRowCount(r.band->range), 21);
    }
    // One row, and a thousand.
    EXPECT_TRUE(request({"--band", "10:10:1", "2", "8"}).band);
    // 1:10.99:0.01 gives 9.99/0.01 + 1 = 1000 rows, the most a band allows.
    EXPECT_TRUE(request({"--band", "1:10.99:0.01", "0.5", "8"}).band);
}

// Help or version is returned as soon as the scan reaches it. Later arguments go unread, and of
// the two, the first one seen decides. An error in an earlier option still wins, as the table's
// rows with --foo and --step 0 show. Operand values are checked only after the scan, so "x --help"
// shows help.
TEST(ArgumentsTest, HelpAndVersionEndTheReadingWhereTheyStand) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--he"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"2", "8", "10", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--help", "--foo", "-1"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"x", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parse({"--version"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parse({"--version", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parse({"--help", "--version"})));
    // After "--" it is an operand like any other.
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse({"--", "--help"})));
}

// GNU getopt stops at the first operand when POSIXLY_CORRECT is set, but the parser must still
// take --csv after the operands. The variable is removed right after the parse so that later tests
// run without it.
TEST(ArgumentsTest, OptionsAfterOperandsWhateverPosixlyCorrectSays) {
    ::setenv("POSIXLY_CORRECT", "1", 1);
    const Request r = request({"2", "8", "10", "--csv"});
    ::unsetenv("POSIXLY_CORRECT");
    EXPECT_EQ(r.format, OutputFormat::csv);
}

TEST(ArgumentsTest, EachParseStartsAfresh) {
    // A parse that stops inside an argument must not leave getopt there.
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse({"-xy", "2", "8", "10"})));
    EXPECT_EQ(request({"2", "8", "10"}).format, OutputFormat::report);
    // A missing value at the end leaves the scan past the last argument; the parse after it must
    // still read --csv from the start.
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse({"2", "8", "10", "--step"})));
    EXPECT_EQ(request({"--csv", "2", "8", "10"}).format, OutputFormat::csv);
}

// argc 0 with only the null gives the same diagnostic, so the program name in it does not come
// from argv[0].
TEST(ArgumentsTest, AProgramNameAloneOrNoneAtAllIsMissingEverything) {
    const char* nameOnly[] = {"velmor-pattern", nullptr};
    const char* none[] = {nullptr};
    for (const Arguments& parsed : {parseArguments(1, nameOnly), parseArguments(0, none)}) {
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        EXPECT_EQ(std::get<UsageError>(parsed).line, "velmor-pattern: missing RADIUS, SLANT and FREQUENCY" + kSeeHelp);
    }
}

// radius.real is read from the text directly as a float, not narrowed from value, and for this
// text the two results differ.
TEST(ArgumentsTest, TheTableModelGetsTheTextReadAsAFloat) {
    // 1 + 2^-24 is the midpoint between the floats 1 and 1 + 2^-23; this
    // text lies just above it. Read as a float it rounds up; read as a
    // double it is the midpoint itself, which then rounds to even, down.
    const Request r = request({"1.00000005960464477539062501", "8", "10"});
    // 1 + 2^-23, the float just above 1.
    EXPECT_EQ(r.radius.real, 1.00000011920928955078125f);
    // value holds 1 + 2^-24 exactly; narrowing that tie rounds to even, giving 1.0f.
    EXPECT_EQ(static_cast<float>(r.radius.value), 1.0f);
    // "0.1" read as a float is the float nearest 0.1, the same value as the literal 0.1f.
    EXPECT_EQ(request({"2", "8", "0.1"}).frequency.real, 0.1f);
}

// ka = 2π·a/λ; at 10 GHz, λ is 2.99792458 cm, so 477.13 cm gives 2π·477.13/2.99792458 ≈ 999.998.
TEST(ArgumentsTest, TheLargestKaAndTheMostAnglesAreAllowed) {
    // ka = 1000 exactly is a radius of 1000 lambda / 2 pi.
    EXPECT_TRUE(std::holds_alternative<Request>(parse({"--unit", "cm", "477.13", "600", "10"})));  // ka 999.998
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse({"--unit", "cm", "477.14", "600", "10"})));  // ka 1000.02
    // The count is --to/--step + 1, so 180 at 0.00018 is one over the limit, and 179.99982 lands
    // exactly on it.
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse({"--step", "0.00018", "--to", "180", "2", "8", "10"})));
    EXPECT_TRUE(std::holds_alternative<Request>(parse({"--step", "0.00018", "--to", "179.99982", "2", "8", "10"})));
    // 1000001 and 1000000 angles.
}

// Each operand sits at an end of [1e-4, 1e5], with RADIUS kept below SLANT. Pairing a large radius
// with the lowest frequency, and the reverse, keeps ka far under 1000.
TEST(ArgumentsTest, TheEndsOfTheRangeServedAreAllowed) {
    for (const std::vector<std::string>& ends : std::vector<std::vector<std::string>>{
             {"1e-4", "1e5", "1e-4"}, {"1e-4", "1.0001e-4", "1e5"}, {"99999.9", "1e5", "1e-4"},
             {"--unit", "cm", "1e-4", "1e5", "1e-4"}}) {
        const Arguments parsed = parse(ends);
        // The streamed diagnostic is evaluated only when the expectation fails.
        EXPECT_TRUE(std::holds_alternative<Request>(parsed)) << std::get<UsageError>(parsed).line;
    }
}

}  // namespace
}  // namespace pattern
