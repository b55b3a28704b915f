#pragma once
// Debian's Python as the tests' independent reader of velmor-pattern's
// outputs: a real JSON parser, and slow numerics on a CSV table. A test that
// needs it skips when it is missing (kPythonMissing).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.hpp"

inline const std::string kPython = "/usr/bin/python3";
inline const std::string kPythonMissing = kPython + " is missing: no parser to check the JSON with";

// What `script` prints with `input` on its standard input and `arguments`
// after it; the test fails unless the script exits with status 0, and the
// failure shows the script's diagnostics and its input.
inline std::string pythonOutput(const std::string& script, const std::string& input,
                                const std::vector<std::string>& arguments = {}) {
    Invocation python;
    python.binary = kPython;
    python.arguments = {"-c", script};
    python.arguments.insert(python.arguments.end(), arguments.begin(), arguments.end());
    python.input = input;
    const Outcome outcome = invoke(python);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.diagnostics << input;
    return outcome.console;
}
