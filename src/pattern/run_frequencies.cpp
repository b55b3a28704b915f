/*
 * Gives a run's frequencies, either the band's scanned rows or the single FREQUENCY, and the
 * midpoint of the first and last.
 */
#include "pattern/run_frequencies.hpp"

#include "pattern/angle_grid.hpp"

namespace pattern {

ScanValues runFrequencies(const Request& request) {
    if (request.band) return scanValues(request.band->range);
    return {{request.frequency.value}, shortestDecimals(request.frequency.value)};
}

// Only the ends are read, so values must not be empty.
double centreFrequency(const ScanValues& frequencies) {
    return (frequencies.values.front() + frequencies.values.back()) / 2;
}

}  // namespace pattern
