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

#include <cstdint>

#include "layout/Geometry.h"
#include "layout/LayoutGraph.h"
#include "layout/Stress.h"

namespace zw::tidy {

// True when `g` has a drawing without crossings. (The graph has no
// self-connections or repeated pairs: BuildGraph drops them.)
bool IsPlanar(const Graph& g);

// A drawing of a connected planar graph in which no two connections cross
// and no zone lies on a connection it does not end, on whole-number
// coordinates; empty when `g` is not planar. Deterministic.
std::vector<Vec> PlanarDrawing(const Graph& g);

// Stress majorization (as MajorizeStress) that keeps a drawing without
// crossings so: each node moves toward the minimum of its majorizing
// function only as far as its connections cross no other connection and
// pass no zone closer than before (or than a third of the model's unit).
// Each node looked at costs its degree times the size of the graph in
// `work`; the sweeps end when `work` reaches `limit`.
void MajorizeKeepingPlanar(std::vector<Vec>& pos, const StressModel& model, const Graph& g, int maxSweeps,
                           int64_t& work, int64_t limit);

// The smallest distance between a node and a connection it does not end.
double NodeEdgeSeparation(const std::vector<Vec>& pos, const Graph& g);

}  // namespace zw::tidy
