#pragma once
// Numbers as the geometry's messages print them.

#include <string>

#include "fullwave/length_scale.hpp"

namespace fullwave {

// A number as the user gave it: the shortest decimal that reads back to the
// same double, so that 1.2500001 and 1.25 never print alike. "-0" prints 0.
std::string givenNumber(double value);

// A number derived from others, to six significant figures ("1.84118",
// "1e-05"). "-0" prints 0.
std::string roundedNumber(double value);

// "1.25 cm", "(1.25, -10.3343) cm": lengths in the user's unit, as given
// (points and values read from a profile, dimensions typed by the user) or
// rounded (points and lengths derived from them).
std::string givenLength(double value, const LengthScale& unit);
std::string givenPoint(double r, double z, const LengthScale& unit);
std::string roundedLength(double value, const LengthScale& unit);
std::string roundedPoint(double r, double z, const LengthScale& unit);

}  // namespace fullwave
