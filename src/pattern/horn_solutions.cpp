/*
 * Solves one horn at every requested frequency with a single solver, cut at the highest of them,
 * so each frequency needs only its own solve. A cut fine enough per wavelength there is finer
 * still at every lower frequency.
 */
#include "pattern/horn_solutions.hpp"

#include <algorithm>

namespace pattern {

static constexpr double kHertzPerGHz = 1e9;

std::vector<fullwave::HornSolution> hornSolutions(const fullwave::HornBody& body,
                                                  const std::vector<double>& frequenciesGHz,
                                                  double segmentsPerWavelength) {
    fullwave::SolverSettings settings;
    settings.perWavelength = segmentsPerWavelength;
    // frequenciesGHz must not be empty, because its maximum is dereferenced.
    const double highest = *std::max_element(frequenciesGHz.begin(), frequenciesGHz.end());
    const fullwave::HornSolver solver(body, highest * kHertzPerGHz, settings);
    std::vector<fullwave::HornSolution> solutions;
    solutions.reserve(frequenciesGHz.size());
    for (const double f : frequenciesGHz) solutions.push_back(solver.solve(f * kHertzPerGHz));
    return solutions;
}

}  // namespace pattern
