// Planar graphs: the test whether a graph can be drawn without crossings,
// and such a drawing with straight connections.
//
//   J. M. Boyer, W. J. Myrvold: "On the Cutting Edge: Simplified O(n)
//   Planarity by Edge Addition", Journal of Graph Algorithms and
//   Applications 8(3), 2004.
//   M. Chrobak, T. H. Payne: "A Linear-Time Algorithm for Drawing a Planar
//   Graph on a Grid", Information Processing Letters 54(4), 1995.
#pragma once

#include <vector>

#include "layout/Geometry.h"
#include "layout/LayoutGraph.h"

namespace zw::tidy {

// True when `g` has a drawing without crossings. (The graph has no
// self-connections or repeated pairs: BuildGraph drops them.)
bool IsPlanar(const Graph& g);

// A drawing of a connected planar graph in which no two connections cross
// and no zone lies on a connection it does not end, on whole-number
// coordinates; empty when `g` is not planar. Deterministic.
std::vector<Vec> PlanarDrawing(const Graph& g);

}  // namespace zw::tidy
