#include "pattern/horn_notes.hpp"

#include <cmath>

#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"

namespace pattern {

static std::string planeName(farfield::Plane plane) { return plane == farfield::Plane::E ? "E-plane" : "H-plane"; }

// The JSON keys of a plane's phase centre, in the unit and in wavelengths.
static std::vector<std::string> phaseCentreKeys(farfield::Plane plane) {
    const std::string suffix = plane == farfield::Plane::E ? ".e" : ".h";
    return {"phase_center" + suffix, "phase_center_wavelengths" + suffix};
}

std::vector<Note> hornNotes(const HornSummary& summary, std::optional<double> lastAngleDeg) {
    std::vector<Note> notes;
    const double s = summary.horn.s;
    if (s > kGainTableEnd)
        notes.push_back({"s_beyond_gain_table",
                         {"gain_db"},
                         {"S is above 0.8, where the gain table ends: the table gain is extrapolated",
                          "from its last three entries."}});
    if (s > kBeamwidthTableEnd) {
        Note note{"s_beyond_beamwidth_tables",
                  {},
                  {"S is above 0.72, where the beamwidth tables end: the table beamwidths are",
                   "extrapolated from their last three entries. From S of about 0.74 the",
                   "E-plane pattern peaks off the axis, and a beamwidth measured down from",
                   "the axis loses its meaning."}};
        for (const Beamwidth& width : kBeamwidths) note.values.push_back("beamwidth_deg.table." + std::string(width.key));
        notes.push_back(std::move(note));
    }

    for (int n = 0; n < 4; ++n) {
        // HCWBW's width is NaN exactly where u / ka, rounded, exceeds 1.
        if (!std::isnan(summary.table.beamwidth[n])) continue;
        std::string first = "No table " + std::string(kBeamwidths[n].name) + " beamwidth: its pattern point u = ";
        appendFixed(first, summary.table.patternPoint[n], 4);
        std::string second = "lies beyond ka = ";
        appendFixed(second, summary.table.ka, 4);
        notes.push_back({"pattern_point_beyond_ka",
                         {"beamwidth_deg.table." + std::string(kBeamwidths[n].key)},
                         {first, second + ", where sin(theta) = u / ka has no angle."}});
    }

    for (int n = 0; n < 4; ++n) {
        if (summary.integrated.beamwidthDeg[n]) continue;
        const farfield::Plane plane = kBeamwidths[n].plane;
        const std::string level = kBeamwidths[n].power == farfield::kHalfPower ? "3 dB" : "10 dB";
        Note note{"level_not_reached",
                  {"beamwidth_deg.integrated." + std::string(kBeamwidths[n].key)},
                  {"The " + planeName(plane) + " pattern stays above -" + level +
                       " up to 90 deg: it has no integrated",
                   level + " beamwidth"}};
        // A plane without a 10 dB angle has its phase centre fitted to 90.
        if (n == kTenDbE || n == kTenDbH) {
            note.lines.back() += ", and its phase centre is fitted from 0 to 90 deg";
            for (std::string& key : phaseCentreKeys(plane)) note.values.push_back(std::move(key));
        }
        note.lines.back() += ".";
        notes.push_back(std::move(note));
    }

    for (const farfield::Plane plane : {farfield::Plane::E, farfield::Plane::H}) {
        if (summary.integrated.phaseCentre[plane == farfield::Plane::E ? 0 : 1].wavelengths) continue;
        notes.push_back({"no_phase_center",
                         phaseCentreKeys(plane),
                         {"No " + planeName(plane) + " phase centre: fewer than two fit points, one each 0.1 deg,",
                          "lie within its 10 dB angle."}});
    }

    if (lastAngleDeg && *lastAngleDeg > kRimDiffractionFromDeg)
        notes.push_back({"rim_diffraction",
                         {},
                         {"Beyond about 60 deg the diffraction at the rim, which aperture integration",
                          "leaves out, matters: read the pattern there as a guide only."}});
    return notes;
}

}  // namespace pattern
