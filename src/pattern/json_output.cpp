#include "pattern/json_output.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/horn_notes.hpp"

namespace pattern {

namespace {

template <typename Number>
void appendNumber(std::string& out, Number value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) value = 0;  // no "-0"
    appendShortest(out, value);
}

void appendNumber(std::string& out, const std::optional<double>& value) {
    if (value) {
        appendNumber(out, *value);
    } else {
        out += "null";
    }
}

// A key and its value's text, as one line of the object; the last has no
// comma.
void member(std::string& out, std::string_view key, std::string_view value, bool last = false) {
    out += "  \"";
    out += key;
    out += "\": ";
    out += value;
    out += last ? "\n" : ",\n";
}

template <typename Value>
std::string number(const Value& value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

// {"e": ..., "h": ...} for a phase centre, in wavelengths or in the unit.
std::string planes(const IntegratedValues& integrated, double scale) {
    std::string text = "{";
    const char* names[2] = {"\"e\": ", ", \"h\": "};
    for (int plane = 0; plane < 2; ++plane) {
        text += names[plane];
        const std::optional<double>& wavelengths = integrated.phaseCentre[plane].wavelengths;
        appendNumber(text, wavelengths ? std::optional<double>(*wavelengths * scale) : std::nullopt);
    }
    return text + "}";
}

// {"3db_e": ..., "3db_h": ..., "10db_e": ..., "10db_h": ...}
template <typename Values>
std::string beamwidths(const Values& values) {
    std::string text = "{";
    for (int n = 0; n < 4; ++n) {
        if (n > 0) text += ", ";
        text += '"';
        text += kBeamwidths[n].key;
        text += "\": ";
        appendNumber(text, values[n]);
    }
    return text + "}";
}

// The reflector's members, in order, indented for a member of the
// object, or on one line for a row of the scan.
std::string reflectorObject(const farfield::FeedEfficiencies& eta, const Edge& edge, double wavelength,
                            bool oneLine) {
    const std::pair<std::string_view, double> members[] = {
        {"edge_angle_deg", edge.angleDeg},
        {"f_over_d", edge.fOverD},
        {"spillover", eta.spillover},
        {"polarisation", eta.polarisation},
        {"illumination", eta.illumination},
        {"phase", eta.phase},
        {"phase_at_aperture", eta.phaseAtAperture},
        {"aperture_efficiency", eta.aperture()},
        {"focus_behind_aperture", eta.focusWavelengths * wavelength},
        {"edge_taper_e_db", eta.edgeTaperEDb},
        {"edge_taper_h_db", eta.edgeTaperHDb},
    };
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (key != members[0].first) text += ",";
        text += oneLine ? key == members[0].first ? "\"" : " \"" : "\n    \"";
        text += key;
        text += "\": ";
        appendNumber(text, value);
    }
    return text + (oneLine ? "}" : "\n  }");
}

// "reflector": the one reflector's object; for a scan an array of one per
// row, then "reflector_best_row" and "reflector_optimum".
void reflectorMembers(std::string& out, const ReflectorValues& reflector, double wavelength) {
    const EdgeScan& scan = reflector.scan;
    if (!scan.scan) {
        member(out, "reflector", reflectorObject(reflector.rows.front(), edgeOf(scan.form, scan.values.front()),
                                                 wavelength, false));
        return;
    }
    out += "  \"reflector\": [\n";
    for (std::size_t k = 0; k < reflector.rows.size(); ++k) {
        out += "    " + reflectorObject(reflector.rows[k], edgeOf(scan.form, scan.values[k]), wavelength, true);
        out += k + 1 < reflector.rows.size() ? ",\n" : "\n";
    }
    out += "  ],\n";
    member(out, "reflector_best_row", number(static_cast<double>(reflector.bestRow)));
    const Edge optimum = edgeOf(EdgeForm::angle, reflector.optimum.edgeAngle * (180 / std::numbers::pi));
    member(out, "reflector_optimum", reflectorObject(reflector.optimum, optimum, wavelength, false));
}

// A JSON string of a text that needs no escape (horn_notes.hpp).
void appendString(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

// The notes as an array, one object per line: its identifier, the keys of
// the values it concerns and its text as one line. [] when there is none.
std::string notesArray(const HornSummary& summary) {
    const std::vector<Note> notes = hornNotes(summary, std::nullopt);
    if (notes.empty()) return "[]";
    std::string text = "[\n";
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const Note& note = notes[n];
        text += "    {\"id\": ";
        appendString(text, note.id);
        text += ", \"values\": [";
        for (std::size_t i = 0; i < note.values.size(); ++i) {
            if (i > 0) text += ", ";
            appendString(text, note.values[i]);
        }
        std::string joined;
        for (const std::string& line : note.lines) joined += (joined.empty() ? "" : " ") + line;
        text += "], \"text\": ";
        appendString(text, joined);
        text += n + 1 < notes.size() ? "},\n" : "}\n";
    }
    return text + "  ]";
}

}  // namespace

void writeJson(const HornSummary& summary, TextSink& out) {
    const HornQuantities& horn = summary.horn;
    const IntegratedValues& integrated = summary.integrated;
    std::string text = "{\n";
    std::string unit = "\"";
    unit += unitName(summary.unit);
    member(text, "unit", unit += '"');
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
    text += "  \"beamwidth_deg\": {\n";
    text += "    \"table\": " + beamwidths(summary.table.beamwidth) + ",\n";
    text += "    \"integrated\": " + beamwidths(integrated.beamwidthDeg) + "\n";
    text += "  },\n";
    member(text, "phase_center", planes(integrated, horn.wavelength));
    member(text, "phase_center_wavelengths", planes(integrated, 1));
    member(text, "cross_polar_peak_db", number(integrated.crossPolarPeakDb));
    member(text, "cross_polar_peak_angle_deg", number(integrated.crossPolarPeakAngleDeg));
    if (summary.reflector) reflectorMembers(text, *summary.reflector, horn.wavelength);
    member(text, "notes", notesArray(summary), true);
    text += "}\n";
    out.put(text);
}

}  // namespace pattern
