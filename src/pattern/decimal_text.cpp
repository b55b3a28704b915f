/*
 * Formats numbers with std::to_chars into a stack buffer sized for the longest text, then appends
 * the result to the caller's string. appendFixed handles NaN and the infinities itself. It then
 * drops the minus sign from a result whose printed digits are all zero. appendPhase calls
 * appendFixed and also turns a result that rounds to -180 into 180. The shortest, scientific and
 * significant forms pass straight to to_chars with the matching format.
 */
#include "pattern/decimal_text.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace pattern {

// A sign, the 309 digits of the largest double, the point and 340 decimals.
static constexpr int kLongestFixed = 1 + 309 + 1 + 340;

void appendFixed(std::string& out, double value, int decimals) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    char text[kLongestFixed];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string_view digits(text, result.ptr);
    // After a minus sign, a rest of only '0' and '.' means the value rounded to zero: -0.00001 at
    // 4 decimals gives "-0.0000", which loses its sign here, as -0.0 does.
    if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos) digits.remove_prefix(1);
    out += digits;
}

void appendPhase(std::string& out, double degrees, int decimals) {
    const std::size_t start = out.size();
    appendFixed(out, degrees, decimals);
    // Only the part this call appended is examined, and appendFixed has already removed the sign
    // of an all-zero result.
    const std::string_view printed = std::string_view(out).substr(start);
    // This matches "-180" at 0 decimals, or "-180." followed only by zeros from position 5 on. For
    // example, -179.996 at 2 decimals prints "-180.00", and erasing its '-' gives 180.00.
    const bool minus180 = printed == "-180" ||
                          (printed.starts_with("-180.") && printed.find_first_not_of('0', 5) == std::string_view::npos);
    if (minus180) out.erase(start, 1);
}

// The longest shortest text of a double, -2.2250738585072014e-308, has 24
// characters.
static constexpr int kLongestShortest = 32;

void appendShortest(std::string& out, double value) {
    char text[kLongestShortest];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void appendShortest(std::string& out, float value) {
    char text[kLongestShortest];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void appendScientific(std::string& out, double value, int decimals) {
    // -0.0 compares equal to 0, so assigning the literal replaces it with +0.
    if (value == 0) value = 0;  // no "-0.000e+00"
    char text[kLongestShortest];
    out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals).ptr);
}

void appendSignificant(std::string& out, double value, int digits) {
    char text[kLongestShortest];
    out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

}  // namespace pattern
