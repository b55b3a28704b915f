/*
 * Sizes the solver's dense matrix from a segment count and turns an oversized matrix into a single
 * message. problemSize derives the unknowns and the bytes; checkProblemSize compares the bytes
 * with the limit and formats the figures through count and matrix. Those two spell out an infinite
 * value in words instead of printing it.
 */
#include "fullwave/problem_size.hpp"

#include <cmath>
#include <string>

#include "fullwave/message_numbers.hpp"
#include "fullwave/segmentation.hpp"

namespace fullwave {

namespace {

constexpr double kBytesPerGB = 1e9;

// A count as a whole number while a double holds it exactly, else rounded.
std::string count(double value) {
    if (!std::isfinite(value)) return "more than 1e+308";
    // Below 2^53 every integer a double holds converts to long long exactly; above that the
    // trailing digits would be spurious.
    return value < 0x1p53 ? std::to_string(static_cast<long long>(value)) : roundedNumber(value);
}

std::string matrix(double bytes) {
    if (!std::isfinite(bytes)) return "a matrix of more than 1e+308 bytes";
    return "a " + roundedNumber(bytes / kBytesPerGB) + " GB matrix";
}

}  // namespace

ProblemSize problemSize(double segments) {
    const double unknowns = estimatedUnknowns(segments);
    return {segments, unknowns, kBytesPerEntry * unknowns * unknowns};
}

std::optional<GeometryError> checkProblemSize(const ProblemSize& size, double largestMatrixBytes) {
    if (size.matrixBytes <= largestMatrixBytes) return std::nullopt;
    // The most unknowns whose matrix fits the limit: at 1 GiB, sqrt(2^30 / 16) = 8192.
    const double mostUnknowns = std::floor(std::sqrt(largestMatrixBytes / kBytesPerEntry));
    return GeometryError{"the problem is too large: " + count(size.segments) + " segments, about " +
                         count(size.unknowns) + " unknowns and " + matrix(size.matrixBytes) + ", beyond the " + roundedNumber(largestMatrixBytes / kBytesPerGB) + " GB (" +
                         count(mostUnknowns) + " unknowns) the solver takes"};
}

}  // namespace fullwave
