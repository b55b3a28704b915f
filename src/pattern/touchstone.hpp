#pragma once
// S11 over the run's frequencies as a one-port Touchstone file (version 1):
// comment lines ('!') naming the program and the horn (its feed and walls
// in the unit, to four decimals, and the density), and saying what the
// port is and where its reference plane lies; the option line
//     # GHZ S DB R 1
// (frequencies in GHz, S parameters as dB and angle in degrees, normalised
// to 1 ohm: the port is the TE11 mode of the feed guide, normalised to its
// own wave impedance, so that S11 is the ratio of the reflected wave's
// transverse field to the incident one's); then one line per frequency,
// "f |S11|dB angle", the frequency with the decimals of the band's texts,
// the level with kTouchstoneDbDecimals, the angle in (-180, 180] with
// kTouchstoneAngleDecimals.

#include <vector>

#include "pattern/arguments.hpp"
#include "pattern/fullwave_summary.hpp"
#include "pattern/fullwave_values.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

inline constexpr int kTouchstoneDbDecimals = 4;
inline constexpr int kTouchstoneAngleDecimals = 3;
inline constexpr int kTouchstoneLengthDecimals = 4;

struct TouchstonePoint {
    double frequencyGHz;
    FullWaveValues values;
};

// Contract: request.model is full-wave; `setup` is its horn's.
void writeTouchstone(const Request& request, const FullWaveSetup& setup, int frequencyDecimals,
                     const std::vector<TouchstonePoint>& points, TextSink& out);

}  // namespace pattern
