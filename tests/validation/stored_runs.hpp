#pragma once
// The stored full-wave reference runs of validation/, read as the tests
// compare them: the far-field cuts (farfield.csv: the E, H and 45 degree
// planes, relative to the on-axis co-polar field, every 0.1 degree from 0
// to 180), S11 over frequency (s11.csv), and the quantities of a sampled
// cut by the rules docs/validation.md states. The openEMS runs
// (validation/fdtd/results/) and the MEEP runs (validation/meep/results/)
// share the format.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "farfield/pattern.hpp"
#include "farfield/phase_centre.hpp"

namespace stored {

using farfield::Plane;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180;

inline const std::string kFdtd = std::string(VELMOR_VALIDATION_DATA) + "/fdtd/results/";
inline const std::string kMeep = std::string(VELMOR_VALIDATION_DATA) + "/meep/results/";

// One cut of the far field: the field relative to the on-axis co-polar
// field, at theta[i] radians.
struct Cut {
    std::vector<double> theta;
    std::vector<double> levelDb;
    std::vector<std::complex<double>> field;
};

struct FarField {
    Cut e, h, co45, cross45;
    const Cut& copolar(Plane plane) const { return plane == Plane::E ? e : h; }
};

struct S11Point {
    double frequencyGhz, db, phaseDeg;
};

inline std::vector<std::vector<double>> readCsv(const std::string& path, const std::string& header) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    std::getline(in, line);
    if (line != header) throw std::runtime_error(path + ": unexpected header " + line);
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            char* end = nullptr;
            row.push_back(std::strtod(field.c_str(), &end));
            if (end == field.c_str() || *end != '\0') throw std::runtime_error(path + ": not a number: " + field);
        }
        rows.push_back(row);
    }
    return rows;
}

inline FarField readFarField(const std::string& folder) {
    FarField cuts;
    const auto rows = readCsv(folder + "/farfield.csv",
                              "theta_deg,e_db,e_phase_deg,h_db,h_phase_deg,co45_db,co45_phase_deg,"
                              "cross45_db,cross45_phase_deg");
    Cut* each[] = {&cuts.e, &cuts.h, &cuts.co45, &cuts.cross45};
    for (const auto& row : rows) {
        if (row.size() != 9) throw std::runtime_error(folder + ": a far-field row of " + std::to_string(row.size()));
        for (int c = 0; c < 4; ++c) {
            each[c]->theta.push_back(row[0] * kDegree);
            each[c]->levelDb.push_back(row[1 + 2 * c]);
            each[c]->field.push_back(std::polar(std::pow(10.0, row[1 + 2 * c] / 20), row[2 + 2 * c] * kDegree));
        }
    }
    return cuts;
}

inline std::vector<S11Point> readS11(const std::string& folder) {
    std::vector<S11Point> points;
    for (const auto& row : readCsv(folder + "/s11.csv", "frequency_ghz,s11_db,s11_phase_deg")) {
        if (row.size() != 3) throw std::runtime_error(folder + ": an S11 row of " + std::to_string(row.size()));
        points.push_back({row[0], row[1], row[2]});
    }
    return points;
}

// ---- quantities of a sampled cut -------------------------------------------

// The forward hemisphere's last sample: 90 degrees read from the file and
// turned into radians may land a rounding above pi/2.
inline constexpr double kForwardEnd = kPi / 2 + 1e-12;

// The first angle at which the level falls to -levelDb, linear in dB
// between the two samples that bracket it (radians); nothing if it never
// does before 90 degrees.
inline std::optional<double> sampledEdge(const Cut& cut, double levelDb) {
    for (std::size_t i = 1; i < cut.theta.size() && cut.theta[i] <= kForwardEnd; ++i) {
        if (cut.levelDb[i] > -levelDb) continue;
        const double fraction = (-levelDb - cut.levelDb[i - 1]) / (cut.levelDb[i] - cut.levelDb[i - 1]);
        return cut.theta[i - 1] + fraction * (cut.theta[i] - cut.theta[i - 1]);
    }
    return std::nullopt;
}

// The phase centre of a sampled cut by the rule velmor-pattern uses: the
// least-squares fit over the samples inside the cut's own 10 dB edge.
inline std::optional<double> sampledPhaseCentre(const Cut& cut) {
    const std::optional<double> edge = sampledEdge(cut, 10);
    if (!edge) return std::nullopt;
    std::size_t n = 0;
    while (n < cut.theta.size() && cut.theta[n] <= *edge) ++n;
    return farfield::phaseCentreOfSamples({cut.theta.data(), n}, {cut.field.data(), n});
}

// The largest level of a cut's forward hemisphere.
inline double peakLevelDb(const Cut& cut) {
    double peak = -INFINITY;
    for (std::size_t i = 0; i < cut.theta.size() && cut.theta[i] <= kForwardEnd; ++i)
        peak = std::max(peak, cut.levelDb[i]);
    return peak;
}

inline double fullWidthDegrees(std::optional<double> edge) { return edge ? 2 * *edge / kDegree : NAN; }

}  // namespace stored
