/*
 * Formats the Touchstone text: comment lines name the horn, its feed dimensions when it has a
 * feed, the segment density, the port and its reference plane. The option line follows, then one
 * "frequency level angle" line per point. Everything goes to the sink in a single put.
 */
#include "pattern/touchstone.hpp"

#include <string>

#include "pattern/cut_file.hpp"
#include "pattern/decimal_text.hpp"

namespace pattern {

namespace {

// Appends the name, the value to four decimals, a space and the unit, with nothing after the unit,
// so the next call's name supplies its own comma or space.
void length(std::string& text, std::string_view name, double value, std::string_view unit) {
    text += name;
    appendFixed(text, value, kTouchstoneLengthDecimals);
    text += ' ';
    text += unit;
}

}  // namespace

void writeTouchstone(const Request& request, const FullWaveSetup& setup, int frequencyDecimals,
                     const std::vector<TouchstonePoint>& points, TextSink& out) {
    const std::string_view unit = unitName(request.unit);
    std::string text = "! velmor-pattern: S11 of a horn from a full-wave solution\n! horn " + hornLabel(request);
    // Feed guide and wall lengths are written only when the setup has a feed.
    if (setup.feed) {
        length(text, ", feed guide a_w=", setup.feed->guideRadius.value, unit);
        length(text, " g=", setup.feed->guideLength.value, unit);
        length(text, ", walls w=", setup.feed->wall.value, unit);
    }
    text += ", " + std::string(setup.density.text) + " segments per wavelength\n";
    text += "! port 1: the TE11 mode of the feed guide, normalised to its own wave impedance\n";
    // The reference plane's wording depends on whether a profile is set. portZ prints with the
    // same four decimals as the other lengths.
    text += setup.profile ? "! reference plane: the profile's port plane, z = "
                          : "! reference plane: the throat, where the feed guide meets the cone, z = ";
    appendFixed(text, setup.portZ, kTouchstoneLengthDecimals);
    text += ' ';
    text += unit;
    text += '\n';
    text += "# GHZ S DB R 1\n";
    for (const TouchstonePoint& point : points) {
        appendFixed(text, point.frequencyGHz, frequencyDecimals);
        text += ' ';
        appendFixed(text, point.values.s11Db, kTouchstoneDbDecimals);
        text += ' ';
        appendPhase(text, point.values.s11PhaseDeg, kTouchstoneAngleDecimals);
        text += '\n';
    }
    // Nothing reaches out until every point has been formatted.
    out.put(text);
}

}  // namespace pattern
