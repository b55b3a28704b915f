/*
 * Builds the person-facing report of one full-wave run as one string. Section functions append
 * their lines in a fixed order, then patternTable is given that text, the pattern and the sink.
 * Optional values travel as std::optional<double> and print as dashes when absent. The difference
 * is absent when either side is, so a missing aperture value also blanks its difference. The
 * table-model column carries ready-made text, while the aperture and full-wave columns carry
 * numbers. hornSection is also used by the band's report.
 */
#include "pattern/fullwave_report.hpp"

#include <string>

#include "pattern/beamwidths.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/horn_notes.hpp"
#include "pattern/quoted_argument.hpp"
#include "pattern/report_text.hpp"

namespace pattern {

namespace {

// Decimals of the solution section: dB levels, the S11 phase, VSWR and the power balance.
constexpr int kDbDecimals = 2;
constexpr int kPhaseDecimals = 1;
constexpr int kVswrDecimals = 4;
constexpr int kBalanceDecimals = 5;

// Full-wave minus aperture: 22.10 and 21.85 give 0.25. The result is absent when either input is,
// so no difference is printed against a dash.
std::optional<double> difference(const std::optional<double>& fullWave, const std::optional<double>& aperture) {
    if (!fullWave || !aperture) return std::nullopt;
    return *fullWave - *aperture;
}

// "  label   table   aperture   full-wave   difference"
void compared(std::string& out, std::string_view name, const std::string& table, const std::optional<double>& aperture,
              const std::optional<double>& fullWave, int decimals) {
    label(out, name);
    // An empty table text leaves out the column entirely rather than blanking it. The phase and
    // cross-polar rows therefore have three columns, matching their headings.
    if (!table.empty()) rightJustified(out, table, kValueWidth);
    rightJustified(out, fixed(aperture, decimals), kValueWidth);
    rightJustified(out, fixed(fullWave, decimals), kValueWidth);
    rightJustified(out, fixed(difference(fullWave, aperture), decimals), kValueWidth);
    out += '\n';
}

// A feed dimension: its value in the unit, and the proportion it is the
// default of.
void feedLine(std::string& out, std::string_view name, const FeedDimension& dimension, std::string_view unit) {
    // The unit, followed by the wavelength count only when the user gave no value: a count of 1.5
    // gives "mm (default: 1.5 lambda)".
    std::string tail(unit);
    if (dimension.defaultWavelengths) {
        tail += " (default: ";
        appendShortest(tail, *dimension.defaultWavelengths);
        tail += " lambda)";
    }
    quantity(out, name, fixed(dimension.value, kLengthDecimals), tail);
}

// Makes a value that means something only under a condition into an optional, so it prints as a
// dash when the condition fails.
std::optional<double> valueIf(bool exists, double value) { return exists ? std::optional(value) : std::nullopt; }

void frequencySection(std::string& out, const FullWaveSummary& summary) {
    const std::string_view unit = unitName(summary.unit);
    out += "Frequency\n";
    quantity(out, "f", fixed(summary.frequencyGHz, 4), "GHz");
    quantity(out, "wavelength lambda", fixed(summary.wavelength, kLengthDecimals), unit);
    // ka needs only the cone, while S prints only with a table-model result and as a dash
    // otherwise.
    if (summary.cone) {
        quantity(out, "ka = 2 pi a / lambda", fixed(summary.cone->ka, 4));
        quantity(out, "S = a^2 / (2 lambda L)", fixed(valueIf(summary.table.has_value(), summary.cone->s), 4),
                 "wavelengths");
    }
    out += '\n';
}

void comparisonSection(std::string& out, const FullWaveSummary& summary) {
    label(out, "");
    for (const char* head : {"table model", "aperture", "full-wave", "difference"}) rightJustified(out, head, kValueWidth);
    out += '\n';
    const std::optional<IntegratedValues>& aperture = summary.aperture;
    const IntegratedValues& fullWave = summary.integrated;
    // Without a table result this column holds kMissing rather than being dropped, so the
    // four-column rows stay under their heading.
    const std::string table = summary.table ? velmorField(summary.table->gain, kGainField) : std::string(kMissing);
    // With no aperture result, valueIf yields nothing and the 0 never prints; the ternary keeps an
    // empty optional from being read.
    compared(out, "gain, directivity (dB)", table, valueIf(aperture.has_value(), aperture ? aperture->directivityDb : 0),
             fullWave.directivityDb, 3);
    // One row for each of the first four kBeamwidths entries, the same index selecting the table,
    // aperture and full-wave widths.
    for (int n = 0; n < 4; ++n) {
        const std::string width =
            summary.table ? velmorField(summary.table->beamwidth[n], kBeamwidthField) : std::string(kMissing);
        compared(out, std::string(kBeamwidths[n].name) + " beamwidth (deg)", width,
                 aperture ? aperture->beamwidthDeg[n] : std::nullopt, fullWave.beamwidthDeg[n], 2);
    }
    out += '\n';
}

void phaseCentreSection(std::string& out, const FullWaveSummary& summary) {
    columnHeading(out, "Phase centre, behind the aperture", {"aperture", "full-wave", "difference"});
    out += '\n';
    const std::string unit(unitName(summary.unit));
    const char* planes[2] = {"E plane", "H plane"};
    for (int plane = 0; plane < 2; ++plane) {
        const std::optional<double> aperture =
            summary.aperture ? summary.aperture->phaseCentre[plane].wavelengths : std::nullopt;
        const std::optional<double>& fullWave = summary.integrated.phaseCentre[plane].wavelengths;
        // Phase centres are held in wavelengths, and multiplying by the run's wavelength gives the
        // distance in the unit: 0.5 wavelengths at a 30 mm wavelength is 15 mm.
        auto inUnit = [&](const std::optional<double>& wavelengths) {
            return wavelengths ? std::optional(*wavelengths * summary.wavelength) : std::nullopt;
        };
        compared(out, std::string(planes[plane]) + ", d (" + unit + ")", "", inUnit(aperture), inUnit(fullWave),
                 kLengthDecimals);
        compared(out, std::string(planes[plane]) + ", d/lambda", "", aperture, fullWave, 4);
    }
    // The fitted-edge rows show only the aperture and full-wave values, with no difference column.
    for (int plane = 0; plane < 2; ++plane) {
        label(out, std::string(planes[plane]) + " fitted to (deg)");
        rightJustified(out, fixed(valueIf(summary.aperture.has_value(),
                                          summary.aperture ? summary.aperture->phaseCentre[plane].fitEdgeDeg : 0),
                                  2),
                       kValueWidth);
        rightJustified(out, fixed(summary.integrated.phaseCentre[plane].fitEdgeDeg, 2), kValueWidth);
        out += '\n';
    }
    out += '\n';
}

void crossPolarSection(std::string& out, const FullWaveSummary& summary) {
    columnHeading(out, "Cross-polar peak, 45 deg plane", {"aperture", "full-wave", "difference"});
    out += '\n';
    const std::optional<IntegratedValues>& aperture = summary.aperture;
    compared(out, "level (dB)", "", valueIf(aperture.has_value(), aperture ? aperture->crossPolarPeakDb : 0),
             summary.integrated.crossPolarPeakDb, 2);
    compared(out, "at theta (deg)", "", valueIf(aperture.has_value(), aperture ? aperture->crossPolarPeakAngleDeg : 0),
             summary.integrated.crossPolarPeakAngleDeg, 2);
    out += '\n';
}

void solutionSection(std::string& out, const FullWaveSummary& summary) {
    const FullWaveValues& values = summary.fullWave;
    // A cone's port plane is its throat, so the S11 lines name the plane by the kind of body.
    const std::string plane = summary.setup.profile ? "the port" : "the throat";
    out += "Full-wave solution\n";
    quantity(out, "|S11| at " + plane, fixed(values.s11Db, kDbDecimals), "dB");
    quantity(out, "S11 phase at " + plane, fixed(values.s11PhaseDeg, kPhaseDecimals), "deg");
    quantity(out, "VSWR", fixed(values.vswr, kVswrDecimals));
    quantity(out, "back lobe, level at 180 deg", fixed(values.backLobeDb, kDbDecimals), "dB");
    quantity(out, "power balance", fixed(values.powerBalance, kBalanceDecimals), "(radiated + reflected) / incident");
    quantity(out, "unknowns", std::to_string(values.unknowns));
    // The density prints as the user typed it, not reformatted.
    quantity(out, "segments per wavelength", std::string(summary.setup.density.text));
    out += '\n';
}

}  // namespace

void hornSection(std::string& out, LengthUnit unit, const std::optional<HornQuantities>& cone,
                 const std::optional<FullWaveSetup>& setup) {
    const std::string_view name = unitName(unit);
    out += "Horn\n";
    if (setup && setup->profile) out += "  profile " + quoteArgument(*setup->profile) + "\n";
    if (cone) {
        // The flare angle and axial length print only when radius < slant, and as dashes
        // otherwise.
        const bool isCone = cone->radius < cone->slant;
        quantity(out, "aperture radius a", fixed(cone->radius, kLengthDecimals), name);
        quantity(out, "slant length L", fixed(cone->slant, kLengthDecimals), name);
        quantity(out, "flare half-angle asin(a/L)", fixed(valueIf(isCone, cone->flareHalfAngleDeg), 4), "deg");
        quantity(out, "axial length sqrt(L^2-a^2)", fixed(valueIf(isCone, cone->axialLength), kLengthDecimals), name);
    }
    // Without a full-wave setup only the cone's lines are shown.
    if (!setup) {
        out += '\n';
        return;
    }
    // A cone's feed lists each dimension with its default note, while a profile shows only its
    // guide radius.
    if (setup->feed) {
        feedLine(out, "feed guide radius a_w", setup->feed->guideRadius, name);
        feedLine(out, "feed guide length g", setup->feed->guideLength, name);
        feedLine(out, "wall thickness w", setup->feed->wall, name);
    } else {
        quantity(out, "feed guide radius a_w", fixed(setup->guideRadius, kLengthDecimals), name);
    }
    quantity(out, setup->profile ? "port plane z" : "throat, the port plane z", fixed(setup->portZ, kLengthDecimals),
             name);
    out += '\n';
}

void writeFullWaveReport(const FullWaveSummary& summary, const farfield::Pattern& pattern, const AngleGrid& grid,
                         TextSink& out) {
    // The title names the kind of body, as the S11 and port-plane lines do.
    std::string text = summary.setup.profile
                           ? "Horn of a profile in the TE11 mode: the pattern from a full-wave solution\n\n"
                           : "Conical horn in the TE11 mode: the pattern from a full-wave solution\n\n";
    hornSection(text, summary.unit, summary.cone, summary.setup);
    frequencySection(text, summary);
    comparisonSection(text, summary);
    phaseCentreSection(text, summary);
    crossPolarSection(text, summary);
    solutionSection(text, summary);
    // The reflector sections take the full-wave phase centres, not the aperture ones.
    reflectorSections(text, summary.unit, summary.wavelength, summary.integrated.phaseCentre, summary.reflector);
    notesSection(text, fullWaveNotes(summary));
    // patternTable receives the assembled text together with the sink, so the earlier sections
    // reach the output through this call.
    patternTable(text, pattern, grid, out);
}

}  // namespace pattern
