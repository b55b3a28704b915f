/*
 * Writes one horn's summary as a JSON object in a fixed member order. The horn's quantities come
 * first, then the table gain, the integrated figures, the beamwidth object (table widths, then
 * integrated), both phase-centre forms, the cross-polar peak, any reflector members, and the notes
 * last. The whole text is built before a single put to the sink.
 */
#include "pattern/json_output.hpp"

#include <string>

#include "pattern/horn_notes.hpp"
#include "pattern/json_text.hpp"

namespace pattern {

void writeJson(const HornSummary& summary, TextSink& out) {
    const HornQuantities& horn = summary.horn;
    const IntegratedValues& integrated = summary.integrated;
    std::string text = "{\n";
    member(text, "unit", quoted(unitName(summary.unit)));
    member(text, "radius", number(horn.radius));
    member(text, "slant", number(horn.slant));
    member(text, "frequency_ghz", number(horn.frequencyGHz));
    member(text, "wavelength", number(horn.wavelength));
    member(text, "ka", number(horn.ka));
    member(text, "s", number(horn.s));
    member(text, "flare_half_angle_deg", number(horn.flareHalfAngleDeg));
    member(text, "axial_length", number(horn.axialLength));
    member(text, "gain_db", number(summary.table.gain));
    member(text, "directivity_db", number(integrated.directivityDb));
    // The nested beamwidth object is written by hand: only the table line ends with a comma, and
    // the integrated line closes the object.
    text += "  \"beamwidth_deg\": {\n";
    text += "    \"table\": " + beamwidthObject(summary.table.beamwidth) + ",\n";
    text += "    \"integrated\": " + beamwidthObject(integrated.beamwidthDeg) + "\n";
    text += "  },\n";
    // The same phase centres are written twice, first scaled by the wavelength into the unit, then
    // with factor 1, in wavelengths.
    member(text, "phase_center", phaseCentreObject(integrated, horn.wavelength));
    member(text, "phase_center_wavelengths", phaseCentreObject(integrated, 1));
    member(text, "cross_polar_peak_db", number(integrated.crossPolarPeakDb));
    member(text, "cross_polar_peak_angle_deg", number(integrated.crossPolarPeakAngleDeg));
    if (summary.reflector) reflectorMembers(text, *summary.reflector, horn.wavelength);
    // No last angle is passed, so there is never a rim_diffraction note. Notes are the final
    // member and the only one passed true.
    member(text, "notes", notesArray(hornNotes(summary, std::nullopt)), true);
    text += "}\n";
    out.put(text);
}

}  // namespace pattern
