#pragma once
// The unit in which a user gives lengths: its size in metres, and its name
// as messages print it. The body itself is always in metres.

#include <string_view>

namespace fullwave {

struct LengthScale {
    double metres;          // one unit, in metres (0.01 for cm, 0.0254 for in)
    std::string_view name;  // "cm", "in"
};

}  // namespace fullwave
