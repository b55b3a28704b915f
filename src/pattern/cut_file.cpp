/*
 * Writes the polar-cut file and the helpers it shares: the phase reference in wavelengths, the
 * horn label, a header description, and the fixed-width field text. The grid, the sqrt(D) scale
 * and the description do not depend on phi, so they are computed once. For each requested phi it
 * writes a header line, then the V_INI to NCOMP line. After that come 2K+1 lines of co and cross
 * fields from polarCutPoint, scaled so that their powers are directivities.
 */
#include "pattern/cut_file.hpp"

#include <cmath>
#include <string>

#include "farfield/polar_cut.hpp"
#include "pattern/angle_grid.hpp"
#include "pattern/decimal_text.hpp"
#include "pattern/quoted_argument.hpp"

namespace pattern {

// Ludwig's third definition, a polar cut, two components.
static constexpr int kLudwig3 = 3;
static constexpr int kPolarCut = 1;
static constexpr int kComponents = 2;
static constexpr std::size_t kFieldWidth = 16;  // a blank, then "-1.23456789e+01" right-justified

double cutOriginWavelengths(CutOrigin origin, const std::optional<double>& ePlane,
                            const std::optional<double>& hPlane) {
    // The aperture origin is 0 wavelengths whatever the fits found.
    if (origin == CutOrigin::aperture) return 0;
    if (ePlane && hPlane) return (*ePlane + *hPlane) / 2;
    // With only one plane's centre, that plane's is used; with neither, 0, the aperture centre.
    return ePlane.value_or(hPlane.value_or(0));
}

namespace {

std::string shortest(double value) {
    std::string text;
    // -0.0 == 0 is true, so a negative zero is replaced by +0.0 and prints as 0.
    appendShortest(text, value == 0 ? 0.0 : value);  // no "-0"
    return text;
}

// The header line from " deg:" on, the same for every cut: the horn, the
// components, the directivity and the phase reference.
std::string describeHorn(const Request& request, double wavelength, const farfield::Pattern& pattern,
                         double originWavelengths) {
    const std::string unit(unitName(request.unit));
    std::string text = " deg: horn " + hornLabel(request) + " f=" + std::string(request.frequency.text) + " GHz" +
                       (request.model == Model::fullWave ? " full-wave" : "") + ", Ludwig-3 co/cross, D=";
    appendFixed(text, pattern.directivityDb(), 3);
    text += " dBi, phase ref ";
    if (request.cut->origin == CutOrigin::aperture) return text + "aperture centre\n";
    // The phase-centre distance in the unit is wavelengths times the wavelength: 0.25 at 3 cm
    // prints 0.7500.
    appendFixed(text, originWavelengths * wavelength, 4);
    return text + " " + unit + " behind aperture (phase centre)\n";
}

void appendField(std::string& line, double value) {
    const std::size_t start = line.size();
    line += ' ';
    appendScientific(line, value, kCutDecimals);
    // The width includes the leading blank. Shorter fields are padded on the left to 16 columns;
    // longer ones are left as they are.
    const std::size_t width = line.size() - start;
    if (width < kFieldWidth) line.insert(start, kFieldWidth - width, ' ');
}

}  // namespace

std::string hornLabel(const Request& request) {
    if (request.fullWave.profile) return "profile " + quoteArgument(*request.fullWave.profile);
    const std::string unit(unitName(request.unit));
    return "a=" + std::string(request.radius.text) + " " + unit + " L=" + std::string(request.slant.text) + " " + unit;
}

void writeCutFile(const Request& request, double wavelength, const farfield::Pattern& pattern,
                  double originWavelengths, TextSink& out) {
    const AngleGrid grid = angleGrid(request.step.value, kLargestAngle);
    const std::int64_t half = grid.last;  // K
    // Amplitude scale 10^(dB/20): 20 dBi gives 10, whose square is the power ratio 100.
    const double scale = std::pow(10.0, pattern.directivityDb() / 20);  // sqrt(D)
    const std::string description = describeHorn(request, wavelength, pattern, originWavelengths);
    std::string line;
    for (const double phi : request.cut->phiDeg) {
        line = "velmor-pattern cut phi=" + shortest(phi) + description;
        // V_INI is minus the grid's angle at K, not -K times the step, so it prints with the
        // step's decimals, as the table's angles do.
        appendFixed(line, -grid.angle(half), grid.decimals);
        line += ' ';
        appendFixed(line, grid.step, grid.decimals);
        for (const std::string& value : {std::to_string(2 * half + 1), shortest(phi), std::to_string(kLudwig3),
                                         std::to_string(kPolarCut), std::to_string(kComponents)}) {
            line += ' ';
            line += value;
        }
        line += '\n';
        out.put(line);
        for (std::int64_t k = -half; k <= half; ++k) {
            // A negative index mirrors grid.angle of its positive counterpart, so the thetas are
            // exactly symmetric about the axis.
            const double theta = k < 0 ? -grid.angle(-k) : grid.angle(k);
            const farfield::Ludwig3 fields = farfield::polarCutPoint(pattern, theta, phi, originWavelengths);
            line.clear();
            for (const std::complex<double> field : {fields.co * scale, fields.cross * scale}) {
                appendField(line, field.real());
                appendField(line, field.imag());
            }
            line += '\n';
            out.put(line);
        }
    }
}

}  // namespace pattern
