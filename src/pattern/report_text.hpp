#pragma once
// The report's layout, shared by the aperture model's report, the
// full-wave one and the band's: labelled quantities in columns, velmor's
// own fields, the notes as paragraphs, the reflector sections and the
// pattern table. Plain ASCII, lines of at most 80 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "farfield/pattern.hpp"
#include "horn/arithmetic.hpp"
#include "pattern/angle_grid.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/horn_quantities.hpp"
#include "pattern/integrated_values.hpp"
#include "pattern/reflector_values.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

inline constexpr int kLabelWidth = 32;  // "  label" padded to this
inline constexpr int kValueWidth = 12;  // each value column, right-justified
inline constexpr int kLengthDecimals = 4;
inline constexpr std::string_view kMissing = "-";

void rightJustified(std::string& out, std::string_view text, int width);

// `value` with `decimals` decimals; a dash for a value that does not exist.
std::string fixed(double value, int decimals);
std::string fixed(const std::optional<double>& value, int decimals);

// The fields of velmor's analysis row: its digits are the table model's.
struct VelmorField {
    int width, decimals;
};
inline constexpr VelmorField kGainField{7, 2};
inline constexpr VelmorField kBeamwidthField{8, 1};

// velmor's field for a table value, without its leading blanks.
std::string velmorField(Real value, VelmorField shape);

// "  text" padded to kLabelWidth. Contract: text shorter than kLabelWidth - 2.
void label(std::string& out, std::string_view text);

// "  label          value unit"
void quantity(std::string& out, std::string_view name, const std::string& value, std::string_view unit = {});

// A section's title with the heads of its value columns beside it, each
// right-justified in its column: the title runs into the label's space.
// No line end, so that a caller may add to the line.
void columnHeading(std::string& out, std::string_view title, const std::vector<std::string>& heads);

// The reflector section of --edge-angle or --f-over-d, or its scan's
// table, with the focus beside the phase centres of the pattern it was
// computed from. Nothing without a reflector.
void reflectorSections(std::string& out, LengthUnit unit, double wavelength, const PhaseCentre (&phaseCentres)[2],
                       const std::optional<ReflectorValues>& reflector);

// "Notes" and each note a paragraph: its first line after "- ", the others
// indented to follow it. Nothing when there is no note.
void notesSection(std::string& out, const std::vector<Note>& notes);

// The pattern table's heading, then its rows, each put to `out` as it is
// computed.
void patternTable(std::string& text, const farfield::Pattern& pattern, const AngleGrid& grid, TextSink& out);

}  // namespace pattern
