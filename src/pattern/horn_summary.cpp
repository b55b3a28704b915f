/*
 * Builds the single-horn summary: the table model from the request's own values, the integrated
 * figures from the pattern, and reflector figures only when an edge is given.
 */
#include "pattern/horn_summary.hpp"

namespace pattern {

HornSummary summariseHorn(const Request& request, const HornQuantities& horn, const farfield::Pattern& pattern) {
    return {request.unit, horn,
            tableModelValues(request.radius.real, request.slant.real, request.frequency.real, request.unit),
            integratedValues(pattern),
            request.edge ? std::optional(reflectorValues(pattern, *request.edge)) : std::nullopt};
}

}  // namespace pattern
