// The program as a Unix tool: --help and --version, and standard output
// that cannot be written.

#include <gtest/gtest.h>

#include <sstream>

#include "pattern/run_pattern.hpp"

namespace {

// Help goes to standard output with exit 0 and nothing on standard error, and it opens with the
// usage synopsis.
TEST(ProgramTest, HelpIsTheUsageOnStandardOutput) {
    const Outcome outcome = runPattern({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.diagnostics, "");
    EXPECT_TRUE(outcome.console.starts_with(
        "Usage: velmor-pattern [--unit in|cm] [--step DEG] [--to DEG] [--csv | --json]\n"
        "                      [--edge-angle DEG | --f-over-d X]\n"
        "                      [--cut FILE [--cut-phi LIST] [--cut-origin ORIGIN]]\n"
        "                      [--model aperture|full-wave] [--band START:STOP:STEP]\n"
        "                      [--guide-radius LEN] [--guide-length LEN] [--wall LEN]\n"
        "                      [--density N] [--touchstone FILE]\n"
        "                      RADIUS SLANT FREQUENCY\n"))
        << outcome.console;
    // Every option, the phase-centre text and the exit-status section must appear somewhere in the
    // help.
    for (const char* option : {"--unit", "--step", "--to", "--csv", "--json", "--edge-angle", "--f-over-d",
                               "START:STOP:STEP", "--cut FILE", "--cut-phi LIST", "--cut-origin ORIGIN",
                               "phase-centre", "--model aperture|full-wave", "--band START:STOP:STEP",
                               "--guide-radius LEN", "--guide-length LEN", "--wall LEN", "--profile FILE",
                               "--density N", "--touchstone FILE", "--help", "--version", "Exit status"})
        EXPECT_NE(outcome.console.find(option), std::string::npos) << option;
    // No help line may exceed 80 columns.
    std::istringstream lines(outcome.console);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(ProgramTest, VersionIsTheProjects) {
    const Outcome outcome = runPattern({"--version"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.diagnostics, "");
    // VELMOR_VERSION is a string literal joined to the program name when compiled.
    EXPECT_EQ(outcome.console, "velmor-pattern " VELMOR_VERSION "\n");
}

// Pairs a way of breaking standard output with the strerror text the program must print for it.
struct UnwritableOutput {
    Invocation::Output output;
    std::string reason;
};

// Lets each parameter be shown by its reason in test output.
void PrintTo(const UnwritableOutput& output, std::ostream* out) { *out << output.reason; }

class UnwritableOutputTest : public testing::TestWithParam<UnwritableOutput> {};

// The table, CSV, JSON, help and version runs must all fail the same way: exit 1, with one line on
// standard error.
TEST_P(UnwritableOutputTest, StatusOneAndOneLineWhateverWasAskedFor) {
    const std::string line = "velmor-pattern: cannot write standard output: " + GetParam().reason + "\n";
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"2", "8", "10"}, {"--csv", "--step", "0.1", "2", "8", "10"}, {"--json", "2", "8", "10"}, {"--help"},
             {"--version"}}) {
        const Outcome outcome = runPattern(arguments, GetParam().output);
        EXPECT_EQ(outcome.exitCode, 1) << arguments[0];
        // A signal of 0 means a broken pipe did not end the process by signal.
        EXPECT_EQ(outcome.signal, 0) << arguments[0];
        EXPECT_EQ(outcome.diagnostics, line) << arguments[0];
    }
}

// A full device gives ENOSPC, a pipe with no reader gives EPIPE, and a closed descriptor gives
// EBADF.
INSTANTIATE_TEST_SUITE_P(Table, UnwritableOutputTest,
                         testing::Values(UnwritableOutput{Invocation::Output::devFull, "No space left on device"},
                                         UnwritableOutput{Invocation::Output::brokenPipe, "Broken pipe"},
                                         UnwritableOutput{Invocation::Output::closed, "Bad file descriptor"}));

// Writing past the limit must end in exit 1 with the File too large message, not in death by a
// signal.
TEST(ProgramTest, AFileSizeLimitIsAWriteErrorNotASignal) {
    Invocation request;
    request.binary = VELMOR_PATTERN_BINARY;
    // At some 4 KiB, the CSV exceeds the 1024-byte limit.
    request.arguments = {"--csv", "2", "8", "10"};  // some 4 KiB
    request.fileSizeLimit = 1024;
    const Outcome outcome = invoke(request);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.diagnostics, "velmor-pattern: cannot write standard output: File too large\n");
}

// A missing FREQUENCY is a usage error, exit 2. Because nothing reaches standard output, the full
// device causes no write error and only the usage line appears.
TEST(ProgramTest, UsageErrorsWriteNothingEvenWhereOutputWouldFail) {
    const Outcome outcome = runPattern({"2", "8"}, Invocation::Output::devFull);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.diagnostics, "velmor-pattern: missing FREQUENCY; see velmor-pattern --help\n");
}

}  // namespace
