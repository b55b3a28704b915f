#pragma once
// A profile file: the metal of a body of revolution as a closed polygon in
// the (r, z) half-plane, and the feed guide in it. docs/fullwave.md
// describes it for users; this is the exact grammar.
//
// Text, one item a line. A '#' starts a comment that runs to the end of
// its line. Spaces, tabs and a carriage return before the line end are
// ignored; so are lines left empty. Every other line is one of
//     r z           a corner of the polygon (two numbers; a comma may
//                   stand between them)
//     guide RADIUS  the feed guide's inner radius
//     port Z        the plane z = Z to which S11 is referred
// guide and port are given once each, anywhere in the file. The corners
// follow each other along the polygon in the order of their lines, in
// either direction, and the last joins the first (a last corner equal to
// the first is that join written out, and dropped). Lengths are in the
// unit of the run (--unit). Numbers are decimal, as C++'s from_chars reads
// them, with an optional leading '+': 1, -0.25, 3e-2. At most
// kMostProfileCorners corners.
//
// What the polygon must be, and how the guide is found in it:
// profile_horn.hpp. This file only reads the text.

#include <cstddef>
#include <string_view>
#include <vector>

#include "fullwave/body.hpp"
#include "fullwave/geometry_error.hpp"

namespace fullwave {

// Each corner starts at least one segment, worth about two unknowns, so
// more corners than this would need a matrix of at least 20000 x 20000
// complex entries, 6.4 GB: six times what the solver is allowed
// (problem_size.hpp). The cap also bounds the outline checks, quadratic at
// worst, to a second or two.
inline constexpr std::size_t kMostProfileCorners = 10000;

struct ProfileCorner {
    Point at;          // in the unit of the run
    std::size_t line;  // counted from 1
};

struct Profile {
    std::vector<ProfileCorner> corners;  // in the file's order, the join not repeated
    double guideRadius;
    std::size_t guideLine;
    double portZ;
    std::size_t portLine;
};

// The profile, or the first thing wrong with the text, as
// "SOURCE:LINE: what" or, for what belongs to no line, "SOURCE: what".
// `source` names the text for the messages (the file's name as given).
Checked<Profile> parseProfile(std::string_view text, std::string_view source);

}  // namespace fullwave
