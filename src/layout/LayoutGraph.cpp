/*
 * Turns raw links into a normalised graph and derives from it what the layout needs: connected
 * components, renumbered subgraphs and all-pairs hop counts. BuildGraph is the only place where
 * edges are filtered, ordered and deduplicated. Subgraph passes its links back through BuildGraph,
 * so every derived graph keeps sorted, distinct edges and ascending adjacency lists. Components
 * and HopDistances read only Neighbours.
 */
#include "layout/LayoutGraph.h"

#include <algorithm>
#include <limits>

namespace zw::tidy {

Graph BuildGraph(int n, const std::vector<std::pair<int, int>>& links) {
    Graph g;
    // A negative n gives an empty graph, and the range check below then drops every link.
    g.N = std::max(n, 0);
    for (auto [a, b] : links) {
        if (a < 0 || b < 0 || a >= g.N || b >= g.N || a == b)
            continue;
        // Each edge is stored as (smaller, larger), so the sort and unique below fold a-b and b-a
        // into one edge; for example, links (3,1) and (1,3) both become (1,3).
        g.Edges.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(g.Edges.begin(), g.Edges.end());
    g.Edges.erase(std::unique(g.Edges.begin(), g.Edges.end()), g.Edges.end());
    g.Neighbours.assign(static_cast<size_t>(g.N), {});
    g.Incident.assign(static_cast<size_t>(g.N), {});
    // Edges are visited in ascending index, so each Incident list comes out ascending without a
    // sort.
    for (size_t e = 0; e < g.Edges.size(); ++e) {
        const auto [a, b] = g.Edges[e];
        g.Neighbours[static_cast<size_t>(a)].push_back(b);
        g.Neighbours[static_cast<size_t>(b)].push_back(a);
        g.Incident[static_cast<size_t>(a)].push_back(static_cast<int>(e));
        g.Incident[static_cast<size_t>(b)].push_back(static_cast<int>(e));
    }
    for (auto& list : g.Neighbours)
        std::sort(list.begin(), list.end());
    return g;
}

std::vector<std::vector<int>> Components(const Graph& g) {
    std::vector<int> component(static_cast<size_t>(g.N), -1);
    std::vector<std::vector<int>> result;
    std::vector<int> stack;
    for (int start = 0; start < g.N; ++start) {
        if (component[static_cast<size_t>(start)] >= 0)
            continue;
        // Components are numbered in order of their lowest node, because start runs upward and any
        // node already reached is skipped.
        const int id = static_cast<int>(result.size());
        result.emplace_back();
        component[static_cast<size_t>(start)] = id;
        // This is an iterative depth-first search. A node is marked when it is pushed rather than
        // when it is popped, which keeps it from entering the stack twice.
        stack.push_back(start);
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            result.back().push_back(v);
            for (int w : g.Neighbours[static_cast<size_t>(v)])
                if (component[static_cast<size_t>(w)] < 0) {
                    component[static_cast<size_t>(w)] = id;
                    stack.push_back(w);
                }
        }
        // Stack order is not ascending, so each component is sorted here.
        std::sort(result.back().begin(), result.back().end());
    }
    return result;
}

Graph Subgraph(const Graph& g, const std::vector<int>& nodes) {
    // local maps an original node to its new number, or to -1 if it lies outside the set. The
    // nodes must be distinct and in range.
    std::vector<int> local(static_cast<size_t>(g.N), -1);
    for (size_t i = 0; i < nodes.size(); ++i)
        local[static_cast<size_t>(nodes[i])] = static_cast<int>(i);
    std::vector<std::pair<int, int>> links;
    // Testing v < w takes each edge once, from its lower end. An edge leaving the set is dropped
    // because its far end has no local number.
    for (int v : nodes)
        for (int w : g.Neighbours[static_cast<size_t>(v)])
            if (v < w && local[static_cast<size_t>(w)] >= 0)
                links.emplace_back(local[static_cast<size_t>(v)], local[static_cast<size_t>(w)]);
    return BuildGraph(static_cast<int>(nodes.size()), links);
}

std::vector<uint16_t> HopDistances(const Graph& g) {
    const size_t n = static_cast<size_t>(g.N);
    constexpr uint16_t unreached = std::numeric_limits<uint16_t>::max();
    // There is one row per source, N*N entries in all. A pair that is never reached keeps 65535.
    std::vector<uint16_t> hops(n * n, unreached);
    // A queue of size n is enough, since each node enters a row's search at most once.
    std::vector<int> queue(n);
    for (size_t s = 0; s < n; ++s) {
        uint16_t* row = &hops[s * n];
        row[s] = 0;
        size_t head = 0, tail = 0;
        queue[tail++] = static_cast<int>(s);
        while (head < tail) {
            const int v = queue[head++];
            // Breadth-first order reaches each node first at its smallest hop count; for the path
            // 0-1-2, source 0 gets the row 0,1,2.
            const uint16_t next = static_cast<uint16_t>(row[static_cast<size_t>(v)] + 1);
            for (int w : g.Neighbours[static_cast<size_t>(v)])
                if (row[static_cast<size_t>(w)] == unreached) {
                    row[static_cast<size_t>(w)] = next;
                    queue[tail++] = w;
                }
        }
    }
    return hops;
}

}  // namespace zw::tidy
