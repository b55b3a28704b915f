#pragma once
// Whether the solver can take a body at all: its matrix, sized from the
// segment count before anything is cut or filled.
//
// The dense complex matrix of N unknowns takes 16 N^2 bytes, and its LU
// (8/3) N^3 real multiply-adds. Eigen's partial-pivoting LU of complex
// doubles took 0.30 s at N = 1016 and 2.3 s at N = 2012 on the development
// machine (BENCHMARKS.md). At the limit below, N = 8192 and a 1 GiB matrix,
// the cubic growth makes that some three minutes a frequency for the
// factorisation alone: as long as a run at the console should take. The
// process then holds about twice the matrix: each fill worker fills one,
// and the LU works on a copy.

#include <optional>

#include "fullwave/geometry_error.hpp"

namespace fullwave {

inline constexpr double kBytesPerEntry = 16;  // one std::complex<double>
inline constexpr double kLargestMatrixBytes = 1024.0 * 1024 * 1024;

struct ProblemSize {
    double segments;
    double unknowns;     // estimatedUnknowns(segments)
    double matrixBytes;  // kBytesPerEntry * unknowns^2
};

ProblemSize problemSize(double segments);

// Nothing, or one line naming the segments, the unknowns and the matrix
// the problem would need, and the limit.
std::optional<GeometryError> checkProblemSize(const ProblemSize& size,
                                              double largestMatrixBytes = kLargestMatrixBytes);

}  // namespace fullwave
