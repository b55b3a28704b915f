/*
 * Builds the JSON text pieces as strings. Numbers go through appendNumber, and the small objects
 * and arrays are built from those numbers. member writes one two-space-indented line of the
 * top-level object, so the caller passes last = true on the final member; otherwise the object
 * ends with a comma. reflectorMembers and notesArray lay out their own nested lines at four spaces
 * to sit inside that object. quoted adds no escapes, so every key and text passed to it must need
 * none.
 */
#include "pattern/json_text.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"

namespace pattern {

namespace {

// One template for both float and double, so a float keeps its own shortest text instead of the
// extra digits it would gain as a double.
template <typename Number>
void appendNumber(std::string& out, Number value) {
    // NaN and infinity have no JSON form, so they become null before any digits are written.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Only the two zeros compare equal to 0, so this replaces -0.0 with +0.0 and leaves every
    // other value as it is.
    if (value == 0) value = 0;  // no "-0"
    appendShortest(out, value);
}

// Serves both the optional-double and the float arrays through number's overloads; values[n] must
// follow the order of kBeamwidths, whose keys it takes.
template <typename Values>
std::string beamwidths(const Values& values) {
    std::string text = "{";
    for (int n = 0; n < 4; ++n) {
        if (n > 0) text += ", ";
        text += '"';
        text += kBeamwidths[n].key;
        text += "\": ";
        text += number(values[n]);
    }
    return text + "}";
}

// The reflector's members, in order, indented for a member of the
// object, or on one line for a row of the scan.
std::string reflectorObject(const farfield::FeedEfficiencies& eta, const Edge& edge, double wavelength,
                            bool oneLine) {
    // The first key marks the first member: the loop compares each key with it to drop the leading
    // comma, so the keys must stay distinct; focusWavelengths times the wavelength gives a length
    // in the unit.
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
        // On one line there is no space before the first key and one after each comma; otherwise
        // each key sits on its own line at four spaces, and the brace closes at two spaces as a
        // member of the top-level object.
        text += oneLine ? key == members[0].first ? "\"" : " \"" : "\n    \"";
        text += key;
        text += "\": ";
        text += number(value);
    }
    return text + (oneLine ? "}" : "\n  }");
}

}  // namespace

std::string number(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

std::string number(float value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

// An absent value is null; a present one still passes the NaN and infinity test.
std::string number(const std::optional<double>& value) { return value ? number(*value) : "null"; }

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    return out + '"';
}

// Written as a line of the top-level object: two spaces of indent, then a comma and newline unless
// last.
void member(std::string& out, std::string_view key, std::string_view value, bool last) {
    out += "  \"";
    out += key;
    out += "\": ";
    out += value;
    out += last ? "\n" : ",\n";
}

std::string inlineObject(const std::vector<std::pair<std::string_view, std::string>>& members) {
    std::string text = "{";
    for (std::size_t n = 0; n < members.size(); ++n) {
        if (n > 0) text += ", ";
        text += quoted(members[n].first) + ": " + members[n].second;
    }
    return text + "}";
}

std::string beamwidthObject(const std::optional<double> (&widths)[4]) { return beamwidths(widths); }
std::string beamwidthObject(const float (&widths)[4]) { return beamwidths(widths); }

// Only a present centre is scaled; an absent one stays null. Example: 1.5 wavelengths with a scale
// of 20 writes 30.
std::string phaseCentreObject(const IntegratedValues& integrated, double scale) {
    std::string text = "{";
    const char* names[2] = {"\"e\": ", ", \"h\": "};
    for (int plane = 0; plane < 2; ++plane) {
        text += names[plane];
        const std::optional<double>& wavelengths = integrated.phaseCentre[plane].wavelengths;
        text += number(wavelengths ? std::optional<double>(*wavelengths * scale) : std::nullopt);
    }
    return text + "}";
}

void reflectorMembers(std::string& out, const ReflectorValues& reflector, double wavelength) {
    const EdgeScan& scan = reflector.scan;
    // Without a scan, the first row and the first scan value make the single object; member adds
    // its trailing comma, so more members must follow.
    if (!scan.scan) {
        member(out, "reflector", reflectorObject(reflector.rows.front(), edgeOf(scan.form, scan.values.front()),
                                                 wavelength, false));
        return;
    }
    out += "  \"reflector\": [\n";
    for (std::size_t k = 0; k < reflector.rows.size(); ++k) {
        // rows[k] pairs with values[k], so the two vectors must have the same length.
        out += "    " + reflectorObject(reflector.rows[k], edgeOf(scan.form, scan.values[k]), wavelength, true);
        out += k + 1 < reflector.rows.size() ? ",\n" : "\n";
    }
    // The array writes its own trailing comma, because reflector_best_row always follows it.
    out += "  ],\n";
    // The index is passed through number as a double, so row 3 is written as 3.
    member(out, "reflector_best_row", number(static_cast<double>(reflector.bestRow)));
    // optimum.edgeAngle is in radians and edgeOf takes degrees: for example, 0.5 rad becomes about
    // 28.648 deg.
    const Edge optimum = edgeOf(EdgeForm::angle, reflector.optimum.edgeAngle * (180 / std::numbers::pi));
    member(out, "reflector_optimum", reflectorObject(reflector.optimum, optimum, wavelength, false));
}

std::string notesArray(const std::vector<Note>& notes) {
    // With no notes, [] stays on the member's line; otherwise each note gets its own four-space
    // line and the bracket closes at two spaces.
    if (notes.empty()) return "[]";
    std::string text = "[\n";
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const Note& note = notes[n];
        text += "    {\"id\": " + quoted(note.id) + ", \"values\": [";
        for (std::size_t i = 0; i < note.values.size(); ++i) {
            if (i > 0) text += ", ";
            text += quoted(note.values[i]);
        }
        std::string joined;
        // The note's lines are joined with single spaces, with none before the first, so the text
        // stays on one line.
        for (const std::string& line : note.lines) joined += (joined.empty() ? "" : " ") + line;
        text += "], \"text\": " + quoted(joined);
        text += n + 1 < notes.size() ? "},\n" : "}\n";
    }
    return text + "  ]";
}

}  // namespace pattern
