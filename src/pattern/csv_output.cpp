/*
 * Writes the pattern table as CSV, one line for each grid index from 0 to grid.last inclusive.
 * Each line is put to the sink as soon as it is built.
 */
#include "pattern/csv_output.hpp"

#include <string>

#include "pattern/decimal_text.hpp"
#include "pattern/pattern_row.hpp"

namespace pattern {

void writeCsv(const farfield::Pattern& pattern, const AngleGrid& grid, TextSink& out) {
    out.put(kCsvHeader);
    std::string line;
    for (std::int64_t k = 0; k <= grid.last; ++k) {
        const PatternRow row = patternRow(pattern, grid.angle(k));
        line.clear();
        appendFixed(line, row.thetaDeg, grid.decimals);
        for (const double level : {row.eDb, row.hDb, row.crossDb}) {
            line += ',';
            appendFixed(line, level, kCsvLevelDecimals);
        }
        // Phases go through appendPhase rather than appendFixed and use their own decimals.
        for (const double phase : {row.ePhaseDeg, row.hPhaseDeg}) {
            line += ',';
            appendPhase(line, phase, kCsvPhaseDecimals);
        }
        line += '\n';
        out.put(line);
    }
}

}  // namespace pattern
