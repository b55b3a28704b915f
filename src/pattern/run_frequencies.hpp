#pragma once
// The frequencies of a run: FREQUENCY, or the rows of --band.

#include "pattern/arguments.hpp"
#include "pattern/value_scan.hpp"

namespace pattern {

// In GHz, in order, with the decimals the band's rows print with (those of
// FREQUENCY's shortest text for one frequency). Contract: the request
// passed parseArguments.
ScanValues runFrequencies(const Request& request);

// The frequency the full-wave model's default feed is made for: the one
// frequency, or the centre of the band's rows, halfway between the first
// and the last.
double centreFrequency(const ScanValues& frequencies);

}  // namespace pattern
