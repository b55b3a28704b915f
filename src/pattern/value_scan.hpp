#pragma once
// START:STOP:STEP: the values of a scan, as the reflector scans
// (--edge-angle, --f-over-d) and the band of frequencies (--band) take it.

#include <vector>

namespace pattern {

struct ScanRange {
    double start, stop, step;
};

// The values counted, START + k STEP <= STOP for k = 0, 1, ..., as a
// double: the comparison allows a relative 1e-12 for the rounding of the
// three decimal texts, as the pattern table's angles do. Contract: finite,
// start <= stop, step > 0.
double scanRowCount(const ScanRange& range);

struct ScanValues {
    // START + k STEP as printed with `decimals` decimals, read back, and
    // never beyond STOP: 0.3:0.6:0.1 gives 0.3, 0.4, 0.5 and 0.6 exactly
    // as those texts read.
    std::vector<double> values;
    int decimals;  // of the shortest texts of START and STEP
};

// Contract: as scanRowCount's, and a count that fits in memory.
ScanValues scanValues(const ScanRange& range);

}  // namespace pattern
