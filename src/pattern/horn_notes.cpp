/*
 * Assembles the notes for three cases: one aperture-model horn, a full-wave run at one frequency,
 * and a band of rows. Each public function first gathers the table-model notes, then one note for
 * each missing integrated beamwidth or phase centre, then the range or power-balance notes. The
 * pattern notes are worded through a PatternKind, which picks the phrasing and the JSON key prefix
 * for whose pattern it is. Band notes merge each kind of missing value over all rows into one note
 * that names the frequencies lacking it, wrapped to the report's width.
 */
#include "pattern/horn_notes.hpp"

#include <cmath>

#include "pattern/band_summary.hpp"
#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/fullwave_summary.hpp"

namespace pattern {

namespace {

// Any plane other than E is named the H-plane.
std::string planeName(farfield::Plane plane) { return plane == farfield::Plane::E ? "E-plane" : "H-plane"; }

// Any power other than kHalfPower is named 10 dB.
std::string levelName(const Beamwidth& width) { return width.power == farfield::kHalfPower ? "3 dB" : "10 dB"; }

// Whose pattern a note is on, how it names it, and where the JSON object
// keeps its values.
struct PatternKind {
    std::string_view beamwidthKeys;  // before a beamwidth's key
    std::string_view centreKeys;     // before "phase_center"
    // The two lines of level_not_reached, before the level and between.
    std::string_view whose, levelTail, levelHead;
    // no_phase_center's: who, where its first line ends, how the second begins.
    std::string_view centreWhose, centreTail, centreHead;
};

// The aperture model alone: the outputs as they always were.
constexpr PatternKind kIntegrated{"beamwidth_deg.integrated.", "", "", " has no integrated", "",
                                  "", " 0.1 deg,", ""};
// The aperture model beside a full-wave solution.
constexpr PatternKind kApertureBeside{"beamwidth_deg.integrated.", "", "aperture model's ", "", "has no ",
                                      "aperture-model ", "", "0.1 deg, "};
// All three kinds build the same two sentences but split them at a different word, so the fixed
// words shift between the Tail and Head strings. With kFullWave the level note reads "... up to 90
// deg: it has" and then "no 3 dB beamwidth."
constexpr PatternKind kFullWave{"full_wave.beamwidth_deg.", "full_wave.", "full-wave ", " has", "no ",
                                "full-wave ", " 0.1", "deg, "};

// The JSON keys of a plane's phase centre, in the unit and in wavelengths.
std::vector<std::string> phaseCentreKeys(const PatternKind& kind, farfield::Plane plane) {
    // For example, kFullWave and the E plane give full_wave.phase_center.e and
    // full_wave.phase_center_wavelengths.e.
    const std::string suffix = plane == farfield::Plane::E ? ".e" : ".h";
    const std::string prefix(kind.centreKeys);
    return {prefix + "phase_center" + suffix, prefix + "phase_center_wavelengths" + suffix};
}

// Both S checks are strict, so S of exactly 0.8 or 0.72 adds no note. S = 0.75 adds only the
// beamwidth note; S = 0.85 adds both.
std::vector<Note> tableNotes(double s, const TableModelValues& table) {
    std::vector<Note> notes;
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
        // The note names all four table beamwidths, since every one of them is extrapolated.
        for (const Beamwidth& width : kBeamwidths) note.values.push_back("beamwidth_deg.table." + std::string(width.key));
        notes.push_back(std::move(note));
    }

    for (int n = 0; n < 4; ++n) {
        // HCWBW's width is NaN exactly where u / ka, rounded, exceeds 1.
        if (!std::isnan(table.beamwidth[n])) continue;
        // Printing the pattern point and ka to four decimals shows which pair left the width as
        // NaN.
        std::string first = "No table " + std::string(kBeamwidths[n].name) + " beamwidth: its pattern point u = ";
        appendFixed(first, table.patternPoint[n], 4);
        std::string second = "lies beyond ka = ";
        appendFixed(second, table.ka, 4);
        notes.push_back({"pattern_point_beyond_ka",
                         {"beamwidth_deg.table." + std::string(kBeamwidths[n].key)},
                         {first, second + ", where sin(theta) = u / ka has no angle."}});
    }
    return notes;
}

// level_not_reached for beamwidth n, in the kind's words.
Note levelNote(const PatternKind& kind, int n) {
    const farfield::Plane plane = kBeamwidths[n].plane;
    const std::string level = levelName(kBeamwidths[n]);
    // The first line ends with levelTail and the second begins with levelHead. With kIntegrated
    // this gives "... up to 90 deg: it has no integrated" and then "3 dB beamwidth.". The level is
    // printed negated, as -3 dB.
    Note note{"level_not_reached",
              {std::string(kind.beamwidthKeys) + std::string(kBeamwidths[n].key)},
              {"The " + std::string(kind.whose) + planeName(plane) + " pattern stays above -" + level +
                   " up to 90 deg: it" + std::string(kind.levelTail),
               std::string(kind.levelHead) + level + " beamwidth"}};
    // A plane without a 10 dB angle has its phase centre fitted to 90.
    if (n == kTenDbE || n == kTenDbH) {
        // Only the 10 dB widths bound the phase fit. So only their absence moves the fit edge to
        // 90 deg and brings that plane's phase-centre keys into the note.
        note.lines.back() += ", and its phase centre is fitted from 0 to 90 deg";
        for (std::string& key : phaseCentreKeys(kind, plane)) note.values.push_back(std::move(key));
    }
    // The period is added after any phase-centre clause, so the sentence ends exactly once.
    note.lines.back() += ".";
    return note;
}

Note centreNote(const PatternKind& kind, farfield::Plane plane) {
    return {"no_phase_center",
            phaseCentreKeys(kind, plane),
            {"No " + std::string(kind.centreWhose) + planeName(plane) +
                 " phase centre: fewer than two fit points, one each" + std::string(kind.centreTail),
             std::string(kind.centreHead) + "lie within its 10 dB angle."}};
}

void patternNotes(std::vector<Note>& notes, const IntegratedValues& integrated, const PatternKind& kind) {
    // Level notes come in kBeamwidths' order, then the E plane's phase centre before the H
    // plane's. Index 0 is E and 1 is H, as in IntegratedValues.
    for (int n = 0; n < 4; ++n)
        if (!integrated.beamwidthDeg[n]) notes.push_back(levelNote(kind, n));
    for (const farfield::Plane plane : {farfield::Plane::E, farfield::Plane::H})
        if (!integrated.phaseCentre[plane == farfield::Plane::E ? 0 : 1].wavelengths)
            notes.push_back(centreNote(kind, plane));
}

// The keys of the table model's and the aperture model's values.
std::vector<std::string> otherModelKeys() {
    // Parent keys such as beamwidth_deg.table are given whole, so a no_cone or open_ended_guide
    // note covers every nested key under them.
    return {"s",
            "flare_half_angle_deg",
            "axial_length",
            "gain_db",
            "directivity_db",
            "beamwidth_deg.table",
            "beamwidth_deg.integrated",
            "phase_center",
            "phase_center_wavelengths",
            "cross_polar_peak_db",
            "cross_polar_peak_angle_deg"};
}

// The words of `text` in lines of at most kNoteWidth characters.
constexpr std::size_t kNoteWidth = 76;

// Wraps greedily: a word joins the current line unless that line is non-empty and the word plus
// its space would pass 76 characters. A single word longer than 76 therefore stands alone on an
// over-long line, and empty text yields one empty line.
std::vector<std::string> wrapped(std::string_view text) {
    std::vector<std::string> lines{""};
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > kNoteWidth) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        // This steps past the space. After the last word, at lands one beyond the text's size,
        // which ends the loop.
        at = end + 1;
    }
    return lines;
}

std::string frequency(double value) {
    std::string text;
    appendShortest(text, value);
    return text;
}

// " at 3 of the 21 frequencies, from 9 to 9.2 GHz" for the rows that lack
// the value.
std::string where(const std::vector<double>& lacking, std::size_t rows) {
    // A single row needs no qualifier, and when every row lacks the value the count is dropped.
    // Otherwise, for example, one of 5 rows lacking at 10 GHz gives " at 1 of the 5 frequencies,
    // 10 GHz". The range runs from the first to the last lacking row, in row order.
    if (rows == 1) return "";
    if (lacking.size() == rows) return " at every frequency";
    const std::string range =
        lacking.size() == 1 ? frequency(lacking.front()) : "from " + frequency(lacking.front()) + " to " +
                                                                 frequency(lacking.back());
    return " at " + std::to_string(lacking.size()) + " of the " + std::to_string(rows) + " frequencies, " + range +
           " GHz";
}

// The power balance's note, where it is off at some of the rows'
// frequencies.
void powerBalanceNote(std::vector<Note>& notes, std::string_view key, const std::vector<double>& off,
                      double worst, std::size_t rows) {
    // worst is the balance furthest from 1, and its sign shows whether power was gained or lost.
    // For example, 1.003 prints as 0.30 % and 0.995 as -0.50 %.
    if (off.empty()) return;
    std::string percent;
    appendFixed(percent, 100 * (worst - 1), 2);
    notes.push_back({"power_balance_off",
                     {std::string(key)},
                     wrapped("The power balance is off by " + percent + " %" + where(off, rows) +
                             ": the cut is too coarse for some feature of this horn, and the full-wave "
                             "figures may be wrong. A finer cut (--density) tells.")});
}

// The test is a negated <=, so a NaN balance also counts as off. For example, 1.0025 is off and
// 0.999 is not.
bool powerBalanceOff(double balance) { return !(std::abs(balance - 1) <= kPowerBalanceOff); }

}  // namespace

std::vector<Note> hornNotes(const HornSummary& summary, std::optional<double> lastAngleDeg) {
    // Table notes come first, then the aperture pattern's, then rim diffraction, following the
    // report's order.
    std::vector<Note> notes = tableNotes(summary.horn.s, summary.table);
    patternNotes(notes, summary.integrated, kIntegrated);
    // The JSON object passes nothing for lastAngleDeg, so it never carries this note. A table that
    // ends exactly at 60 deg does not get it either.
    if (lastAngleDeg && *lastAngleDeg > kRimDiffractionFromDeg)
        notes.push_back({"rim_diffraction",
                         {},
                         {"Beyond about 60 deg the diffraction at the rim, which aperture integration",
                          "leaves out, matters: read the pattern there as a guide only."}});
    return notes;
}

std::vector<Note> fullWaveNotes(const FullWaveSummary& summary) {
    std::vector<Note> notes;
    // There are three exclusive cases: a profile, a non-profile without table values, and a cone.
    // In the last case summariseFullWave has already set cone, table and aperture, so the
    // dereferences below hold.
    if (summary.setup.profile) {
        notes.push_back({"no_cone",
                         otherModelKeys(),
                         {"The horn is a profile: velmor's table model and the aperture model, which",
                          "take a cone, have no values for it."}});
    } else if (!summary.table) {
        notes.push_back({"no_cone",
                         otherModelKeys(),
                         {"The horn is the open-ended guide, its radius not below SLANT: no cone",
                          "has a >= L, and velmor's table model and the aperture model have no",
                          "values for it."}});
    } else {
        // Assigning replaces the still-empty list, so the table notes lead here as they do in
        // hornNotes.
        notes = tableNotes(summary.cone->s, *summary.table);
        // Exact equality between the feed guide's radius and the cone's radius marks the case
        // where the full-wave model solved a bare guide while the other models take the a < L
        // cone.
        if (summary.setup.feed && summary.setup.feed->guideRadius.value == summary.cone->radius)
            notes.push_back({"open_ended_guide",
                             otherModelKeys(),
                             {"The full-wave horn is the open-ended guide, which has no cone; the table",
                              "model and the aperture model take the cone of slant length SLANT."}});
        patternNotes(notes, *summary.aperture, kApertureBeside);
    }
    // The full-wave pattern's notes are added in every case.
    patternNotes(notes, summary.integrated, kFullWave);
    const double balance = summary.fullWave.powerBalance;
    if (powerBalanceOff(balance))
        powerBalanceNote(notes, "full_wave.power_balance", {summary.frequencyGHz}, balance, 1);
    return notes;
}

std::vector<Note> bandNotes(const BandSummary& summary) {
    std::vector<Note> notes;
    const std::size_t rows = summary.rows.size();
    // Returns the frequencies, in row order, of the rows whose integrated values fail the given
    // test.
    auto lacking = [&](auto lacks) {
        std::vector<double> frequencies;
        for (const BandRow& row : summary.rows)
            if (lacks(row.integrated)) frequencies.push_back(row.frequencyGHz);
        return frequencies;
    };
    for (int n = 0; n < 4; ++n) {
        const std::vector<double> at = lacking([n](const IntegratedValues& v) { return !v.beamwidthDeg[n]; });
        if (at.empty()) continue;
        const farfield::Plane plane = kBeamwidths[n].plane;
        const std::string level = levelName(kBeamwidths[n]);
        // Unlike the single-horn notes, this is one sentence run through wrapped, because the
        // where() phrase varies in length.
        std::string text = "The " + planeName(plane) + " pattern stays above -" + level + " up to 90 deg" +
                           where(at, rows) + ": no " + level + " beamwidth";
        // Keys are a row's own and come after the band prefix, so they lack the .integrated level
        // that the single-horn notes use.
        Note note{"level_not_reached", {"beamwidth_deg." + std::string(kBeamwidths[n].key)}, {}};
        if (n == kTenDbE || n == kTenDbH) {
            text += ", and the phase centre is fitted from 0 to 90 deg";
            // kIntegrated has an empty centre prefix, so these are the bare phase_center keys.
            for (std::string& key : phaseCentreKeys(kIntegrated, plane)) note.values.push_back(std::move(key));
        }
        note.lines = wrapped(text + ".");
        notes.push_back(std::move(note));
    }
    for (const farfield::Plane plane : {farfield::Plane::E, farfield::Plane::H}) {
        const int index = plane == farfield::Plane::E ? 0 : 1;
        const std::vector<double> at =
            lacking([index](const IntegratedValues& v) { return !v.phaseCentre[index].wavelengths; });
        if (at.empty()) continue;
        notes.push_back({"no_phase_center",
                         phaseCentreKeys(kIntegrated, plane),
                         wrapped("No " + planeName(plane) + " phase centre" + where(at, rows) +
                                 ": fewer than two fit points, one each 0.1 deg, lie within its 10 dB angle.")});
    }
    std::vector<double> off;
    // Starting at 1 (zero deviation) means the first off row always replaces it. A later row
    // replaces it only with a strictly larger deviation or a NaN. For example, 1.003 followed by
    // 0.995 leaves 0.995.
    double worst = 1;
    for (const BandRow& row : summary.rows) {
        // Rows without a full-wave solution are skipped.
        if (!row.fullWave || !powerBalanceOff(row.fullWave->powerBalance)) continue;
        off.push_back(row.frequencyGHz);
        if (!(std::abs(row.fullWave->powerBalance - 1) <= std::abs(worst - 1))) worst = row.fullWave->powerBalance;
    }
    // This is called even when no row is off; it then adds nothing.
    powerBalanceNote(notes, "power_balance", off, worst, rows);
    return notes;
}

}  // namespace pattern
