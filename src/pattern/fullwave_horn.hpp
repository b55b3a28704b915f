#pragma once
// The full-wave model's horn from the command line: the cone of RADIUS and
// SLANT on its feed guide, or the body of a profile file, checked for
// every frequency of the run and for the solver's size before anything is
// solved.
//
// The checks, in order, the first failure the one line of the usage error:
//   1. the body: fullwave::conicalHorn for the cone, its feed guide and
//      walls as given or, where not given, the defaults at the centre
//      frequency (fullwave::feedDefaults); fullwave::readProfileHorn for a
//      profile;
//   2. the feed guide carries TE11 alone at every frequency
//      (fullwave::checkGuideModes);
//   3. the matrix at the highest frequency, from the segments the cut would
//      make there at --density (fullwave::checkProblemSize).

#include <optional>
#include <string_view>

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"
#include "fullwave/length_scale.hpp"
#include "pattern/arguments.hpp"
#include "pattern/value_scan.hpp"

namespace pattern {

fullwave::LengthScale lengthScale(LengthUnit unit);

// One dimension of the cone's feed, in the unit; where the user gave none,
// the default, this many wavelengths at the centre frequency.
struct FeedDimension {
    double value;
    std::optional<double> defaultWavelengths;
};

struct ConeFeed {
    FeedDimension guideRadius;  // a_w
    FeedDimension guideLength;  // g, throat to short
    FeedDimension wall;         // w; 0 a thin shell
};

struct FullWaveHorn {
    fullwave::HornBody body;       // in metres
    std::optional<ConeFeed> cone;  // nothing for a profile
    double guideRadius;            // a_w in the unit, for either
    double portZ;                  // the port plane in the unit: the throat of a cone
};

// Contract: request.model is full-wave; `frequencies` are runFrequencies'
// for it; profileText is the text of request.fullWave.profile's file, and
// is not looked at without one.
fullwave::Checked<FullWaveHorn> fullWaveHorn(const Request& request, const ScanValues& frequencies,
                                             std::string_view profileText);

}  // namespace pattern
