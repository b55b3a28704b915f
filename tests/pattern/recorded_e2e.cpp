// Recorded outputs of the real binary, compared byte for byte.
//
// Each directory under recorded/ is one run, in a working directory of its
// own that starts empty:
//   arguments   the command line after the program name, one per line
//   stdout      what it must write; it must also write nothing on standard
//               error and exit 0
//   files/      the files it must leave in its working directory (a cut
//               file), each with these bytes, and no others.
// VELMOR_REGENERATE=1 records the current outputs instead of comparing;
// read the diff before committing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

#include "pattern/run_pattern.hpp"

namespace {

const std::string kRecorded = std::string(VELMOR_TEST_DATA) + "/pattern/recorded";

bool regenerating() {
    const char* flag = std::getenv("VELMOR_REGENERATE");
    return flag != nullptr && std::string(flag) == "1";
}

std::vector<std::string> runNames() {
    std::vector<std::string> names = directoryEntries(kRecorded);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> argumentLines(const std::string& path) {
    std::vector<std::string> arguments;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) arguments.push_back(line);
    return arguments;
}

class RecordedRun : public testing::TestWithParam<std::string> {};

std::vector<std::string> sortedEntries(const std::string& path) {
    std::vector<std::string> names = directoryEntries(path);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(RecordedRun, OutputIsExact) {
    const std::string dir = kRecorded + "/" + GetParam();
    const TempDir work;
    Invocation request;
    request.binary = VELMOR_PATTERN_BINARY;
    request.arguments = argumentLines(dir + "/arguments");
    request.directory = work.path();
    const Outcome outcome = invoke(request);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.diagnostics, "");
    const std::vector<std::string> written = sortedEntries(work.path());
    if (regenerating()) {
        writeFile(dir + "/stdout", outcome.console);
        if (!written.empty()) ::mkdir((dir + "/files").c_str(), 0777);
        for (const std::string& name : written) writeFile(dir + "/files/" + name, readFile(work.file(name)));
        return;
    }
    EXPECT_EQ(outcome.console, readFile(dir + "/stdout"));
    EXPECT_EQ(written, sortedEntries(dir + "/files"));
    for (const std::string& name : written) EXPECT_EQ(readFile(work.file(name)), readFile(dir + "/files/" + name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, RecordedRun, testing::ValuesIn(runNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
