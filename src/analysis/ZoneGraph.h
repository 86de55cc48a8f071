// The zones as an undirected graph whose edges are the connections.
#pragma once

#include <vector>

#include "model/Template.h"

namespace zw {

// Adjacency lists in one array: the neighbours of zone z are the entries
// offset[z] .. offset[z + 1] - 1. A connection that joins two different
// existing zones gives one entry at each end; one that joins a zone with
// itself or names a missing zone gives none.
struct ZoneGraph {
    std::vector<int> offset;      // zone count + 1 entries
    std::vector<int> neighbour;   // the zone at the other end
    std::vector<int> connection;  // the connection's index
    int ZoneCount() const { return static_cast<int>(offset.size()) - 1; }
};

ZoneGraph BuildZoneGraph(const TRmg& t);

// Hops from the nearest of `sources` to every zone; -1 where none reaches.
std::vector<int> HopDistances(const ZoneGraph& g, const std::vector<int>& sources);

}  // namespace zw
