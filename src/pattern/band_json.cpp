/*
 * Builds the band's JSON object as one string and puts it to the sink once, at the end. The horn's
 * members come from summary.cone and, with the full-wave model, from its setup. Each band row
 * becomes one inline object on a line of its own. A row's members are gathered from its frequency
 * and wavelength, ka and s for the aperture model, and then the pattern or full-wave members.
 */
#include "pattern/band_output.hpp"

#include <limits>
#include <string>

#include "pattern/fullwave_json.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/json_text.hpp"

namespace pattern {

static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // prints as null

void writeBandJson(const BandSummary& summary, TextSink& out) {
    const std::optional<HornQuantities>& cone = summary.cone;
    // A cone whose radius is not below its slant, or no cone at all (a profile), gives null for
    // the flare half-angle and the axial length.
    const bool isCone = cone && cone->radius < cone->slant;
    std::string text = "{\n";
    member(text, "unit", quoted(unitName(summary.unit)));
    member(text, "radius", number(cone ? cone->radius : kNone));
    member(text, "slant", number(cone ? cone->slant : kNone));
    member(text, "flare_half_angle_deg", number(isCone ? cone->flareHalfAngleDeg : kNone));
    member(text, "axial_length", number(isCone ? cone->axialLength : kNone));
    member(text, "model", quoted(summary.setup ? "full-wave" : "aperture"));
    if (summary.setup) {
        const FullWaveSetup& setup = *summary.setup;
        member(text, "guide_radius", number(setup.guideRadius));
        // The guide length and wall come from setup.feed; without a feed both print as null.
        member(text, "guide_length", number(setup.feed ? setup.feed->guideLength.value : kNone));
        member(text, "wall", number(setup.feed ? setup.feed->wall.value : kNone));
        member(text, "port_z", number(setup.portZ));
        member(text, "density", number(setup.density.value));
    }
    text += "  \"band\": [\n";
    for (std::size_t k = 0; k < summary.rows.size(); ++k) {
        const BandRow& row = summary.rows[k];
        std::vector<std::pair<std::string_view, std::string>> members{{"frequency_ghz", number(row.frequencyGHz)},
                                                                       {"wavelength", number(row.wavelength)}};
        if (!row.fullWave) {
            // ka and s are recomputed at each row's frequency from the cone's radius and slant.
            // This dereferences summary.cone, which an aperture band has because --profile is
            // taken only with the full-wave model.
            const HornQuantities horn = hornQuantities(cone->radius, cone->slant, row.frequencyGHz, summary.unit);
            members.insert(members.end(), {{"ka", number(horn.ka)}, {"s", number(horn.s)}});
        }
        const auto model = row.fullWave ? fullWaveMembers(row.integrated, *row.fullWave, row.wavelength)
                                        : patternMembers(row.integrated, row.wavelength);
        members.insert(members.end(), model.begin(), model.end());
        // The last row gets no comma, so the array stays valid JSON.
        text += "    " + inlineObject(members) + (k + 1 < summary.rows.size() ? ",\n" : "\n");
    }
    text += "  ],\n";
    member(text, "notes", notesArray(bandNotes(summary)), true);
    text += "}\n";
    out.put(text);
}

}  // namespace pattern
