#pragma once
// A horn summary made by hand, with every kind of value a renderer must
// handle: a NaN table beamwidth, beamwidths and a phase centre that do not
// exist, negative zeros, and a cross-polar peak of no power at all.

#include <cmath>
#include <limits>
#include <numbers>

#include "pattern/horn_summary.hpp"

namespace pattern {

inline HornSummary sampleSummary() {
    constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
    HornSummary summary{};
    summary.unit = LengthUnit::centimetre;
    summary.horn = {.radius = 1.25,
                    .slant = 10,
                    .frequencyGHz = 8,
                    .wavelength = 3.75,
                    .ka = 2.0943951023931953,
                    .s = 0.020833333333333332,
                    .flareHalfAngleDeg = 7.180755781458282,
                    .axialLength = 9.921567416492215};
    summary.table = {.gain = 1.5f,
                     .beamwidth = {100.25f, kNaNf, 0.05f, kNaNf},
                     .patternPoint = {1.6165f, 2.0377f, 2.7320f, 3.5191f},
                     .ka = 2.0944f};
    summary.integrated.directivityDb = -0.0;
    summary.integrated.beamwidthDeg[0] = 120.125;
    summary.integrated.beamwidthDeg[1] = 0.06;
    summary.integrated.beamwidthDeg[3] = 0.1;
    summary.integrated.phaseCentre[0] = {-0.0, 90};
    summary.integrated.phaseCentre[1] = {std::nullopt, 0.05};
    summary.integrated.crossPolarPeakDb = -std::numeric_limits<double>::infinity();
    summary.integrated.crossPolarPeakAngleDeg = 0;
    return summary;
}

// Reflector efficiencies made by hand, with values that print exactly.
inline farfield::FeedEfficiencies sampleEfficiencies(double edgeDeg, double aperture) {
    // aperture = 0.5 * 1 * 1 * phase
    return {.edgeAngle = edgeDeg * std::numbers::pi / 180,
            .spillover = 0.5,
            .polarisation = 1,
            .illumination = 1,
            .phase = 2 * aperture,
            .phaseAtAperture = 0.25,
            .focusWavelengths = -0.5,
            .edgeTaperEDb = -12.5,
            .edgeTaperHDb = -0.0};
}

// One reflector (scan false) or a scan of three, the best the middle one,
// found again between its neighbours a little higher.
inline ReflectorValues sampleReflector(EdgeForm form, bool scan) {
    ReflectorValues reflector{};
    reflector.scan = {form, scan, {}, form == EdgeForm::angle ? 1 : 2};
    const double values[3] = {form == EdgeForm::angle ? 60.0 : 0.25, form == EdgeForm::angle ? 70.5 : 0.5,
                              form == EdgeForm::angle ? 81.0 : 0.75};
    for (int k = 0; k < (scan ? 3 : 1); ++k) {
        reflector.scan.values.push_back(values[k]);
        const double edgeDeg =
            form == EdgeForm::angle ? values[k] : 2 * std::atan(1 / (4 * values[k])) * 180 / std::numbers::pi;
        reflector.rows.push_back(sampleEfficiencies(edgeDeg, k == 1 ? 0.375 : 0.25));
    }
    reflector.bestRow = scan ? 1 : 0;
    reflector.optimum = scan ? sampleEfficiencies(72.25, 0.4375) : reflector.rows[0];
    return reflector;
}

}  // namespace pattern
