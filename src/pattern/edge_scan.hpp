#pragma once
// The reflectors velmor-pattern is asked about: one, from --edge-angle DEG
// or --f-over-d X, or a scan START:STOP:STEP of either.

#include <string_view>
#include <vector>

#include "pattern/value_scan.hpp"

namespace pattern {

enum class EdgeForm { angle, fOverD };

// What --edge-angle (degrees) or --f-over-d holds. One value has
// start == stop and step 0.
struct EdgeArgument {
    EdgeForm form;
    std::string_view text;  // as given
    bool scan;              // START:STOP:STEP rather than one value
    double start, stop, step;
};

struct EdgeScan {
    EdgeForm form;
    bool scan;
    // The rows' values, degrees or f/D: one value, or those of the scan
    // (scanValues).
    std::vector<double> values;
    int decimals;  // of the shortest texts of START and STEP
};

// Contract: the argument passed the checks of parseArguments.
EdgeScan edgeScan(const EdgeArgument& argument);

// The half-angle of the rim at the focus, radians, of a row's value.
double edgeAngleOf(EdgeForm form, double value);

// A reflector both ways: the value given, as it is, and the other form
// derived from it.
struct Edge {
    double angleDeg;
    double fOverD;
};
Edge edgeOf(EdgeForm form, double value);

}  // namespace pattern
