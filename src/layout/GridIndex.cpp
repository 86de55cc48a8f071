/*
 * Builds and updates the cell lists of GridIndex. The constructor lists every zone in the one cell
 * holding its position and every connection in each cell its segment passes through; the Remove
 * methods recompute those same cells from the positions passed in, so they must be given the
 * positions the entry was added with, or it stays listed where it was.
 */
#include "layout/GridIndex.h"

#include <algorithm>

namespace zw::tidy {

GridIndex::GridIndex(const std::vector<std::pair<int, int>>& edges, const std::vector<Node>& nodes)
    : edges_(edges), seen_(edges.size(), 0u) {
    for (size_t v = 0; v < nodes.size(); ++v)
        AddNode(static_cast<int>(v), nodes);
    for (size_t e = 0; e < edges.size(); ++e)
        AddEdge(static_cast<int>(e), nodes);
}

void GridIndex::Erase(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    // Swap-with-last removal: the order within a cell's list is not kept, and only the first copy
    // found is removed.
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

void GridIndex::RemoveNode(int v, const std::vector<Node>& nodes) {
    const Node p = nodes[static_cast<size_t>(v)];
    const auto it = cells_.find(Key(CellOf(static_cast<double>(p.X)), CellOf(static_cast<double>(p.Y))));
    if (it != cells_.end())
        Erase(it->second.Nodes, v);
}

void GridIndex::AddNode(int v, const std::vector<Node>& nodes) {
    const Node p = nodes[static_cast<size_t>(v)];
    cells_[Key(CellOf(static_cast<double>(p.X)), CellOf(static_cast<double>(p.Y)))].Nodes.push_back(v);
}

void GridIndex::RemoveEdge(int e, const std::vector<Node>& nodes) {
    const auto [a, b] = edges_[static_cast<size_t>(e)];
    ForCellsAlong(nodes[static_cast<size_t>(a)], nodes[static_cast<size_t>(b)], 1e-6, [&](uint64_t key) {
        const auto it = cells_.find(key);
        if (it != cells_.end())
            Erase(it->second.Edges, e);
    });
}

void GridIndex::AddEdge(int e, const std::vector<Node>& nodes) {
    const auto [a, b] = edges_[static_cast<size_t>(e)];
    ForCellsAlong(nodes[static_cast<size_t>(a)], nodes[static_cast<size_t>(b)], 1e-6,
                  [&](uint64_t key) { cells_[key].Edges.push_back(e); });
}

}  // namespace zw::tidy
