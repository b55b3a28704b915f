#include "fullwave/message_numbers.hpp"

#include <charconv>

namespace fullwave {

namespace {

// Room for any double in either form: sign, 17 digits, point, exponent.
constexpr int kNumberRoom = 32;
// Six figures tell every derived length and ratio apart in a message while
// staying short.
constexpr int kRoundedFigures = 6;

std::string written(double value, bool shortest) {
    if (value == 0) return "0";
    char text[kNumberRoom];
    const auto result = shortest
                            ? std::to_chars(text, text + kNumberRoom, value)
                            : std::to_chars(text, text + kNumberRoom, value, std::chars_format::general, kRoundedFigures);
    return std::string(text, result.ptr);
}

}  // namespace

std::string givenNumber(double value) { return written(value, true); }

std::string roundedNumber(double value) { return written(value, false); }

std::string givenLength(double value, const LengthScale& unit) {
    return givenNumber(value) + " " + std::string(unit.name);
}

std::string givenPoint(double r, double z, const LengthScale& unit) {
    std::string text(1, '(');
    return text.append(givenNumber(r)).append(", ").append(givenNumber(z)).append(") ").append(unit.name);
}

std::string roundedLength(double value, const LengthScale& unit) {
    return roundedNumber(value) + " " + std::string(unit.name);
}

std::string roundedPoint(double r, double z, const LengthScale& unit) {
    std::string text(1, '(');
    return text.append(roundedNumber(r)).append(", ").append(roundedNumber(z)).append(") ").append(unit.name);
}

}  // namespace fullwave
