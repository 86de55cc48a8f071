// Measures of how readable a template's layout is, for comparing layouts.
#pragma once

#include <cstdint>

#include "model/Template.h"

namespace zw {

struct LayoutMeasures {
    // Pairs of connections whose straight segments between zone centres
    // cross in one point inside both. Every connection is one segment, so a
    // repeated connection counts again; connections sharing a zone, and
    // self-connections, never cross.
    int64_t Crossings = 0;
    // The smallest straight-line and Chebyshev distances between two zones;
    // -1 with fewer than two zones.
    double MinDistance = -1;
    int64_t MinChebyshev = -1;
    // Width times height of the box through the zone centres, grid units.
    double BoxArea = 0;
    // Connections (not self-connections) passing closer to the centre of a
    // zone they do not join than that zone's drawn radius, counted once per
    // connection and zone: they read as if they joined it.
    int64_t PhantomLinks = 0;
    // Connections (not self-connections) with less than one grid unit of
    // line between the circles of their ends.
    int64_t ShortLines = 0;
};

// A zone's radius on the canvas at the largest zoom, in grid units: the
// factor min(size div 4 + 4, 11), at least 1, twelfths of a unit.
double DrawnZoneRadius(int32_t size);

// True when the template's connections can be drawn without crossings
// (self-connections, repeated pairs and connections naming no zone aside).
bool IsPlanarTemplate(const TRmg& t);

// Exact for any 32-bit positions. Quadratic in zones and connections.
LayoutMeasures MeasureLayout(const TRmg& t);

struct PairTally {
    int Kept = 0;
    int Total = 0;
};

// Pairs of start zones (ZoneKind 0) whose x and y differences have the same
// signs (negative, zero, positive) in `after` as in `before`; both are the
// same template with other positions.
PairTally StartPairsKeepingSides(const TRmg& before, const TRmg& after);

}  // namespace zw
