// The graph the tidy layout works on: zones are nodes, connections are
// edges. Self-connections are dropped and repeated connections between the
// same two zones count once, since neither changes where zones should go.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zw::tidy {

struct Graph {
    int N = 0;
    std::vector<std::pair<int, int>> Edges;    // distinct, first < second, sorted
    std::vector<std::vector<int>> Neighbours;  // ascending
    std::vector<std::vector<int>> Incident;    // edge indices, ascending
};

// Links naming a node outside 0..n-1 or the same node twice are ignored.
Graph BuildGraph(int n, const std::vector<std::pair<int, int>>& links);

// Connected components, each ascending, ordered by their lowest node.
std::vector<std::vector<int>> Components(const Graph& g);

// The subgraph on `nodes` (ascending), renumbered 0..size-1 in that order.
Graph Subgraph(const Graph& g, const std::vector<int>& nodes);

// Hop counts between all pairs of a connected graph, row by row (N x N).
// The caller keeps N small enough for the matrix and for 16-bit counts.
std::vector<uint16_t> HopDistances(const Graph& g);

}  // namespace zw::tidy
