#pragma once
// Runs the real velmor-pattern binary with arguments, as a script would:
// in the test's own directory, or in a temporary one.

#include <string>
#include <vector>

#include "support/run_binary.hpp"

inline Outcome runPattern(const std::vector<std::string>& arguments,
                          Invocation::Output output = Invocation::Output::captured) {
    Invocation request;
    request.binary = VELMOR_PATTERN_BINARY;
    request.arguments = arguments;
    request.output = output;
    return invoke(request);
}

// The same in `dir`, where the files it names are read and written.
inline Outcome runPatternIn(const TempDir& dir, const std::vector<std::string>& arguments,
                            Invocation::Output output = Invocation::Output::captured) {
    Invocation request;
    request.binary = VELMOR_PATTERN_BINARY;
    request.arguments = arguments;
    request.directory = dir.path();
    request.output = output;
    return invoke(request);
}
