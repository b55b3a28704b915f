#pragma once
// The full-wave solutions of a run: one solver, cut once at the run's
// highest frequency (what does not depend on frequency is done once), and
// one solution per frequency.

#include <vector>

#include "fullwave/body.hpp"
#include "fullwave/solver.hpp"

namespace pattern {

// In the order of frequenciesGHz. Throws std::invalid_argument where the
// solver finds no room in the feed guide to launch or read its wave
// (fullwave/solver.hpp). Cost: one fill, LU and far field per frequency.
std::vector<fullwave::HornSolution> hornSolutions(const fullwave::HornBody& body,
                                                  const std::vector<double>& frequenciesGHz,
                                                  double segmentsPerWavelength);

}  // namespace pattern
