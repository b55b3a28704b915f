#pragma once
// The JSON objects' pieces, shared by the aperture model's object, the
// full-wave one and the band's: numbers, members one per line, the
// beamwidth and phase-centre objects, the reflector and the notes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/horn_notes.hpp"
#include "pattern/integrated_values.hpp"
#include "pattern/reflector_values.hpp"

namespace pattern {

// The shortest text that reads back as the same double (or float), 0 for
// a negative zero; null for a value that does not exist or is not finite.
std::string number(double value);
std::string number(float value);
std::string number(const std::optional<double>& value);

// A JSON string of a text that needs no escape.
std::string quoted(std::string_view text);

// `"key": value` as one line of the top-level object; the last has no comma.
void member(std::string& out, std::string_view key, std::string_view value, bool last = false);

// {"key": value, ...} on one line.
std::string inlineObject(const std::vector<std::pair<std::string_view, std::string>>& members);

// {"3db_e": ..., "3db_h": ..., "10db_e": ..., "10db_h": ...}
std::string beamwidthObject(const std::optional<double> (&widths)[4]);
std::string beamwidthObject(const float (&widths)[4]);

// {"e": ..., "h": ...}: the phase centres times `scale` (1 for
// wavelengths, the wavelength for the unit).
std::string phaseCentreObject(const IntegratedValues& integrated, double scale);

// "reflector": the one reflector's object; for a scan an array of one per
// row, then "reflector_best_row" and "reflector_optimum".
void reflectorMembers(std::string& out, const ReflectorValues& reflector, double wavelength);

// The notes as an array, one object per line: its identifier, the keys of
// the values it concerns and its text as one line. [] when there is none.
std::string notesArray(const std::vector<Note>& notes);

}  // namespace pattern
