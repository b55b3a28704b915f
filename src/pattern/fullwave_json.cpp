/*
 * Writes the JSON object of one full-wave run as one string, which goes to the sink in a single
 * put. The aperture-model keys come first, taken from the cone's quantities and the aperture
 * values where they exist, and null otherwise. Next comes "full_wave", an ordered list of key and
 * value-text pairs. patternMembers starts it, fullWaveMembers adds the solution's values, and
 * writeFullWaveJson adds the feed setup. The reflector members, where asked for, and the notes
 * close the object.
 */
#include "pattern/fullwave_json.hpp"

#include <limits>
#include <string>

#include "pattern/horn_notes.hpp"
#include "pattern/json_text.hpp"

namespace pattern {

namespace {

// Passed wherever the horn has no value, so optional keys go through number() like any other.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // prints as null

// The aperture model's keys, as json_output.cpp writes them, each null
// where the horn has no value for it.
void otherModels(std::string& text, const FullWaveSummary& summary) {
    const std::optional<HornQuantities>& cone = summary.cone;
    // s, the flare angle, the axial length, gain, directivity and the cross-polar keys depend on a
    // table-model result being present. radius, slant and ka need only the cone quantities.
    const bool isCone = summary.table.has_value();
    const IntegratedValues none{};
    const IntegratedValues& aperture = summary.aperture ? *summary.aperture : none;
    // Four empty beamwidths fill the "table" entry when there is no table-model result.
    const std::optional<double> nothing[4];
    member(text, "radius", number(cone ? cone->radius : kNone));
    member(text, "slant", number(cone ? cone->slant : kNone));
    member(text, "frequency_ghz", number(summary.frequencyGHz));
    member(text, "wavelength", number(summary.wavelength));
    member(text, "ka", number(cone ? cone->ka : kNone));
    member(text, "s", number(isCone ? cone->s : kNone));
    member(text, "flare_half_angle_deg", number(isCone ? cone->flareHalfAngleDeg : kNone));
    member(text, "axial_length", number(isCone ? cone->axialLength : kNone));
    // summary.table is dereferenced only behind isCone, so without it the key is written as a
    // literal null.
    member(text, "gain_db", isCone ? number(summary.table->gain) : "null");
    member(text, "directivity_db", number(isCone ? aperture.directivityDb : kNone));
    text += "  \"beamwidth_deg\": {\n";
    text += "    \"table\": " + (isCone ? beamwidthObject(summary.table->beamwidth) : beamwidthObject(nothing)) + ",\n";
    // The integrated beamwidths come from the aperture values whether or not there is a table.
    text += "    \"integrated\": " + beamwidthObject(aperture.beamwidthDeg) + "\n";
    text += "  },\n";
    member(text, "phase_center", phaseCentreObject(aperture, summary.wavelength));
    member(text, "phase_center_wavelengths", phaseCentreObject(aperture, 1));
    member(text, "cross_polar_peak_db", number(isCone ? aperture.crossPolarPeakDb : kNone));
    member(text, "cross_polar_peak_angle_deg", number(isCone ? aperture.crossPolarPeakAngleDeg : kNone));
}

}  // namespace

std::vector<std::pair<std::string_view, std::string>> patternMembers(const IntegratedValues& integrated,
                                                                     double wavelength) {
    return {{"directivity_db", number(integrated.directivityDb)},
            {"beamwidth_deg", beamwidthObject(integrated.beamwidthDeg)},
            {"phase_center", phaseCentreObject(integrated, wavelength)},
            {"phase_center_wavelengths", phaseCentreObject(integrated, 1)},
            {"cross_polar_peak_db", number(integrated.crossPolarPeakDb)},
            {"cross_polar_peak_angle_deg", number(integrated.crossPolarPeakAngleDeg)}};
}

std::vector<std::pair<std::string_view, std::string>> fullWaveMembers(const IntegratedValues& integrated,
                                                                      const FullWaveValues& values,
                                                                      double wavelength) {
    std::vector<std::pair<std::string_view, std::string>> members = patternMembers(integrated, wavelength);
    // The solution's members follow the pattern's in a fixed order, and unknowns, an integer, is
    // written with std::to_string rather than number().
    members.insert(members.end(), {{"back_lobe_db", number(values.backLobeDb)},
                                   {"s11_db", number(values.s11Db)},
                                   {"s11_phase_deg", number(values.s11PhaseDeg)},
                                   {"vswr", number(values.vswr)},
                                   {"power_balance", number(values.powerBalance)},
                                   {"unknowns", std::to_string(values.unknowns)}});
    return members;
}

void writeFullWaveJson(const FullWaveSummary& summary, TextSink& out) {
    std::string text = "{\n";
    member(text, "unit", quoted(unitName(summary.unit)));
    otherModels(text, summary);

    std::vector<std::pair<std::string_view, std::string>> members =
        fullWaveMembers(summary.integrated, summary.fullWave, summary.wavelength);
    const std::optional<ConeFeed>& feed = summary.setup.feed;
    // guide_length and wall exist only for a cone's feed, so a profile prints null for them, while
    // guide_radius and port_z exist for either body.
    members.insert(members.end(), {{"guide_radius", number(summary.setup.guideRadius)},
                                   {"guide_length", number(feed ? feed->guideLength.value : kNone)},
                                   {"wall", number(feed ? feed->wall.value : kNone)},
                                   {"port_z", number(summary.setup.portZ)},
                                   {"density", number(summary.setup.density.value)}});
    text += "  \"full_wave\": {\n";
    for (std::size_t n = 0; n < members.size(); ++n) {
        text += "    " + quoted(members[n].first) + ": " + members[n].second;
        // The last member has no trailing comma, which JSON does not allow. The object's own
        // closing line takes one, because "notes" always follows.
        text += n + 1 < members.size() ? ",\n" : "\n";
    }
    text += "  },\n";
    if (summary.reflector) reflectorMembers(text, *summary.reflector, summary.wavelength);
    // Always written last, just before the closing brace.
    member(text, "notes", notesArray(fullWaveNotes(summary)), true);
    text += "}\n";
    // The whole object is assembled first, so the sink receives it in one call.
    out.put(text);
}

}  // namespace pattern
