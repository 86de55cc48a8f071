/*
 * Builds the zone graph as compressed adjacency lists in two passes over the connections, then
 * answers multi-source hop distances on it by breadth-first search.
 */
#include "analysis/ZoneGraph.h"

#include "model/Ranges.h"

namespace zw {

ZoneGraph BuildZoneGraph(const TRmg& t) {
    const size_t n = t.Zones.size();
    ZoneGraph g;
    g.offset.assign(n + 1, 0);
    // The first pass counts each zone's degree into offset[z + 1], skipping self-loops and
    // connections HasValidEnds rejects; the second pass must skip exactly the same ones.
    for (const TConnection& c : t.Connections)
        if (HasValidEnds(t, c) && c.ZoneA != c.ZoneB) {
            ++g.offset[static_cast<size_t>(c.ZoneA) + 1];
            ++g.offset[static_cast<size_t>(c.ZoneB) + 1];
        }
    // Prefix sums turn counts into starts: three zones with connections (0,1) and (1,2) give
    // counts [0,1,2,1] and offsets [0,1,3,4].
    for (size_t z = 0; z < n; ++z)
        g.offset[z + 1] += g.offset[z];
    g.neighbour.resize(static_cast<size_t>(g.offset[n]));
    g.connection.resize(g.neighbour.size());
    // This holds the next free slot of each zone, so the entries within a zone follow connection
    // order.
    std::vector<int> fill(g.offset.begin(), g.offset.end() - 1);
    for (size_t k = 0; k < t.Connections.size(); ++k) {
        const TConnection& c = t.Connections[k];
        if (!HasValidEnds(t, c) || c.ZoneA == c.ZoneB)
            continue;
        const auto a = static_cast<size_t>(c.ZoneA), b = static_cast<size_t>(c.ZoneB);
        const auto ia = static_cast<size_t>(fill[a]++), ib = static_cast<size_t>(fill[b]++);
        g.neighbour[ia] = c.ZoneB;
        g.connection[ia] = static_cast<int>(k);
        g.neighbour[ib] = c.ZoneA;
        g.connection[ib] = static_cast<int>(k);
    }
    return g;
}

std::vector<int> HopDistances(const ZoneGraph& g, const std::vector<int>& sources) {
    std::vector<int> dist(static_cast<size_t>(g.ZoneCount()), -1);
    std::vector<int> queue;
    queue.reserve(dist.size());
    // Sources must be zone indexes in range; a repeated source is queued once.
    for (int s : sources)
        if (dist[static_cast<size_t>(s)] < 0) {
            dist[static_cast<size_t>(s)] = 0;
            queue.push_back(s);
        }
    for (size_t head = 0; head < queue.size(); ++head) {
        const int z = queue[head];
        for (int e = g.offset[static_cast<size_t>(z)]; e < g.offset[static_cast<size_t>(z) + 1]; ++e) {
            const int u = g.neighbour[static_cast<size_t>(e)];
            if (dist[static_cast<size_t>(u)] < 0) {
                dist[static_cast<size_t>(u)] = dist[static_cast<size_t>(z)] + 1;
                queue.push_back(u);
            }
        }
    }
    return dist;
}

}  // namespace zw
