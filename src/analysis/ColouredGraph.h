// The template as a graph with coloured vertices and edges, for the
// symmetry search: one vertex per zone, one per player 1..8; one edge per
// connection (coloured by its passages) and one from each zone owned by a
// player to that player's vertex.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "model/Template.h"

namespace zw::symmetry {

struct Edge {
    int a = 0, b = 0;    // a <= b; a == b for a connection of a zone with itself
    int64_t colour = 0;  // the connection's colour; kOwnerEdge for an owner edge
    auto operator<=>(const Edge&) const = default;
};

inline constexpr int64_t kOwnerEdge = -1;

struct ColouredGraph {
    int zoneCount = 0;
    int vertexCount = 0;
    std::vector<int> colour;  // per vertex: equal ids for equal settings
    // Adjacency lists in one array (connections between different zones and
    // owner edges, both directions), each entry weighted by a hash of its
    // edge colour that differs for different colours. Each vertex's list is
    // sorted by (neighbour, weight).
    std::vector<int> offset;
    std::vector<int> to;
    std::vector<uint64_t> weight;
    std::vector<Edge> edges;  // every edge, sorted

    int PlayerVertex(int player) const { return zoneCount + player - 1; }
};

// Zones and passages are compared by the games they exist in among the games
// the template allows with at least `fewestPlayers` players in total.
ColouredGraph BuildColouredGraph(const TRmg& t, int fewestPlayers);

// A well-mixed 64-bit hash step; different inputs give different outputs.
inline uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace zw::symmetry
