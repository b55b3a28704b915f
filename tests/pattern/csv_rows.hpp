#pragma once
// velmor-pattern's CSV as numbers: the rows under the header line, each
// field read by strtod, so that "nan", "inf" and "-inf" read as what they
// print. A field that is not a number wholly fails the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

struct CsvRow {
    std::string line;  // as printed, for the failure message
    std::vector<double> values;
};

inline std::vector<CsvRow> csvRows(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    std::vector<CsvRow> rows;
    while (std::getline(lines, line)) {
        CsvRow row{line, {}};
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            char* end = nullptr;
            row.values.push_back(std::strtod(field.c_str(), &end));
            EXPECT_TRUE(end != field.c_str() && *end == '\0') << "not a number: '" << field << "' in " << line;
        }
        rows.push_back(row);
    }
    return rows;
}
