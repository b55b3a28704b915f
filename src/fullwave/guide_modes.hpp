#pragma once
// The feed guide's modes over the frequencies of a run. The solver feeds
// the horn in TE11 and reads S11 in it, so TE11 must propagate in the guide
// and TM11, the next mode of the same azimuthal order (the only order a
// TE11 feed excites on a body of revolution), must not: at wavenumber k a
// guide of radius a_w carries TE11 alone while
//     1.841184 < k a_w < 3.831706          (numerics/bessel_zeros.hpp).
// At a cut-off itself the mode neither propagates nor decays, and the port
// is refused too.

#include <optional>
#include <span>

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"
#include "fullwave/length_scale.hpp"

namespace fullwave {

// The open band in which a guide of this radius (metres) carries TE11
// alone: from TE11's cut-off to TM11's, in GHz.
struct SingleModeBand {
    double lowestGHz;
    double highestGHz;
};
SingleModeBand singleModeBand(double guideRadius);

// Nothing, or the first frequency (in the order given, GHz, each finite
// and above zero) outside the guide's band, as one line with k a_w, the
// cut-off it breaks, and the band, the radius in the user's unit.
std::optional<GeometryError> checkGuideModes(const FeedGuide& guide, std::span<const double> frequenciesGHz,
                                             const LengthScale& unit);

}  // namespace fullwave
