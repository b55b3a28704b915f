/*
 * Builds the full-wave horn from the request. The body is either read from a profile's text or
 * built as a cone, whose missing feed dimensions become wavelength multiples at the centre
 * frequency. The feed guide's modes are then checked at every frequency, and the problem size at
 * the highest frequency. Each stage yields a Checked variant, and the first GeometryError returns
 * at once, so the later stages never run. The body is held in metres, while the guide radius and
 * port plane are converted back to the request's unit.
 */
#include "pattern/fullwave_horn.hpp"

#include <algorithm>

#include "fullwave/conical_horn.hpp"
#include "fullwave/feed_defaults.hpp"
#include "fullwave/guide_modes.hpp"
#include "fullwave/problem_size.hpp"
#include "fullwave/profile_horn.hpp"
#include "fullwave/segmentation.hpp"
#include "pattern/horn_quantities.hpp"
#include "pattern/run_frequencies.hpp"

namespace pattern {

namespace {

FeedDimension dimension(const std::optional<NumberArgument>& given, double defaultWavelengths, double wavelength) {
    // A dimension the user gave carries no wavelength count, so the report prints no default note
    // for it.
    if (given) return {given->value, std::nullopt};
    return {defaultWavelengths * wavelength, defaultWavelengths};
}

}  // namespace

fullwave::LengthScale lengthScale(LengthUnit unit) {
    return {metresPer(unit), unitName(unit)};
}

fullwave::Checked<FullWaveHorn> fullWaveHorn(const Request& request, const ScanValues& frequencies,
                                             std::string_view profileText) {
    const fullwave::LengthScale unit = lengthScale(request.unit);
    FullWaveHorn horn{};
    if (request.fullWave.profile) {
        fullwave::Checked<fullwave::HornBody> body =
            fullwave::readProfileHorn(profileText, unit, *request.fullWave.profile);
        if (auto* error = std::get_if<fullwave::GeometryError>(&body)) return std::move(*error);
        horn.body = std::move(std::get<fullwave::HornBody>(body));
    } else {
        const FullWaveOptions& options = request.fullWave;
        const double wavelength = wavelengthAt(centreFrequency(frequencies), request.unit);
        const ConeFeed feed{dimension(options.guideRadius, fullwave::kDefaultGuideRadius, wavelength),
                            dimension(options.guideLength, fullwave::kDefaultGuideLength, wavelength),
                            dimension(options.wall, fullwave::kDefaultWall, wavelength)};
        fullwave::Checked<fullwave::HornBody> body = fullwave::conicalHorn(
            {request.radius.value, request.slant.value, feed.guideRadius.value, feed.guideLength.value,
             feed.wall.value},
            unit);
        if (auto* error = std::get_if<fullwave::GeometryError>(&body)) return std::move(*error);
        horn.body = std::move(std::get<fullwave::HornBody>(body));
        horn.cone = feed;
    }
    // Dividing by unit.metres turns the body's metres back into the request's unit, for either
    // kind of body.
    horn.guideRadius = horn.body.feed.radius / unit.metres;
    horn.portZ = horn.body.feed.portZ / unit.metres;

    if (auto error = fullwave::checkGuideModes(horn.body.feed, frequencies.values, unit)) return std::move(*error);
    // frequencies.values must not be empty here.
    const double highest = *std::max_element(frequencies.values.begin(), frequencies.values.end());
    // The size check is made at the highest frequency's wavelength, which is converted to metres
    // to match the surface.
    const double segments = fullwave::segmentCount(horn.body.surface, wavelengthAt(highest, request.unit) * unit.metres,
                                                   request.fullWave.density.value);
    if (auto error = fullwave::checkProblemSize(fullwave::problemSize(segments))) return std::move(*error);
    return horn;
}

}  // namespace pattern
