// Zones and connections of a grid drawing, listed in square cells of the
// plane so that the tests for crossings and for connections running over
// zones look only at what lies near the place tested. A connection is
// listed in the cells along its segment (not in its whole box), so a long
// diagonal costs cells in proportion to its length.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "layout/Geometry.h"

namespace zw::tidy {

class GridIndex {
public:
    GridIndex(const std::vector<std::pair<int, int>>& edges, const std::vector<Node>& nodes);

    // Forget or learn a zone or a connection at the positions in `nodes`:
    // remove with the positions it was added with.
    void RemoveNode(int v, const std::vector<Node>& nodes);
    void AddNode(int v, const std::vector<Node>& nodes);
    void RemoveEdge(int e, const std::vector<Node>& nodes);
    void AddEdge(int e, const std::vector<Node>& nodes);

    // Calls f(edge) once for every connection that may cross the segment
    // ab or come within `margin` of it.
    template <class EdgeFn>
    void ForEdgesNear(Node a, Node b, double margin, EdgeFn f);
    // Calls g(node) for every zone that may lie within `margin` of ab.
    template <class NodeFn>
    void ForNodesNear(Node a, Node b, double margin, NodeFn g);

    // Cells and entries looked at since the last call, as a measure of
    // work done.
    int64_t TakeLookups() { return std::exchange(lookups_, 0); }

private:
    static constexpr int64_t kCell = 4;
    struct Cell {
        std::vector<int> Edges;
        std::vector<int> Nodes;
    };
    const std::vector<std::pair<int, int>>& edges_;
    std::unordered_map<uint64_t, Cell> cells_;
    std::vector<uint32_t> seen_;
    uint32_t round_ = 0;
    int64_t lookups_ = 0;

    static int64_t CellOf(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
    static uint64_t Key(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cy) & 0xFFFFFFFFull);
    }
    static void Erase(std::vector<int>& list, int value);

    // Every cell that may hold a point within `margin` of the segment ab
    // (a few more at most).
    template <class CellFn>
    static void ForCellsAlong(Node a, Node b, double margin, CellFn fn);
};

template <class CellFn>
void GridIndex::ForCellsAlong(Node a, Node b, double margin, CellFn fn) {
    if (a.X > b.X)
        std::swap(a, b);
    const double ax = static_cast<double>(a.X), ay = static_cast<double>(a.Y);
    const double bx = static_cast<double>(b.X), by = static_cast<double>(b.Y);
    const int64_t first = CellOf(ax - margin), last = CellOf(bx + margin);
    for (int64_t cx = first; cx <= last; ++cx) {
        double lo, hi;
        if (a.X == b.X) {
            lo = std::min(ay, by);
            hi = std::max(ay, by);
        } else {
            // The segment's y over the column widened by the margin.
            const double x0 = std::max(ax, static_cast<double>(cx * kCell) - margin);
            const double x1 = std::min(bx, static_cast<double>((cx + 1) * kCell) + margin);
            const double slope = (by - ay) / (bx - ax);
            const double y0 = ay + (std::clamp(x0, ax, bx) - ax) * slope;
            const double y1 = ay + (std::clamp(x1, ax, bx) - ax) * slope;
            lo = std::min(y0, y1);
            hi = std::max(y0, y1);
        }
        for (int64_t cy = CellOf(lo - margin - 1e-6); cy <= CellOf(hi + margin + 1e-6); ++cy)
            fn(Key(cx, cy));
    }
}

template <class EdgeFn>
void GridIndex::ForEdgesNear(Node a, Node b, double margin, EdgeFn f) {
    if (++round_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        round_ = 1;
    }
    ForCellsAlong(a, b, margin + 1e-6, [&](uint64_t key) {
        ++lookups_;
        const auto it = cells_.find(key);
        if (it == cells_.end())
            return;
        lookups_ += static_cast<int64_t>(it->second.Edges.size());
        for (int e : it->second.Edges) {
            if (seen_[static_cast<size_t>(e)] == round_)
                continue;
            seen_[static_cast<size_t>(e)] = round_;
            f(e);
        }
    });
}

template <class NodeFn>
void GridIndex::ForNodesNear(Node a, Node b, double margin, NodeFn g) {
    ForCellsAlong(a, b, margin + 1e-6, [&](uint64_t key) {
        ++lookups_;
        const auto it = cells_.find(key);
        if (it == cells_.end())
            return;
        for (int v : it->second.Nodes)
            g(v);
    });
}

}  // namespace zw::tidy
