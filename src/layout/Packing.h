// Putting the separately drawn connected components of a template side by
// side: the largest first, each further one as near as possible to where
// the user had it relative to the largest, but never overlapping another
// component's box and never far from the drawing. The search for a place
// is bounded: a part that finds none near its wanted place, and every zone
// without connections when there are many of them, go into columns to the
// right of the drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/Geometry.h"

namespace zw::tidy {

struct Part {
    std::vector<int> Nodes;   // template zone numbers
    std::vector<Node> Local;  // their grid nodes in the part's own frame
    Vec Original;             // the centre of the zones as the user had them
};

// Grid nodes of all zones (n of them). The boxes of two parts stay at
// least `gap` grid units apart.
std::vector<Node> PackParts(const std::vector<Part>& parts, int n, int64_t gap);

}  // namespace zw::tidy
