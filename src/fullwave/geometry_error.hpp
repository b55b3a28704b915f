#pragma once
// What a geometry check gives back when no body can be built: one line of
// text, without a line end, saying what is wrong and where. The program
// puts its own name in front ("velmor-pattern: ") and exits with status 2.

#include <string>
#include <variant>

namespace fullwave {

struct GeometryError {
    std::string line;
};

// A value, or the one line that explains why there is none.
template <class T>
using Checked = std::variant<T, GeometryError>;

}  // namespace fullwave
