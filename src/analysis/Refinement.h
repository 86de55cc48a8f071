// Equitable partitions of a coloured graph's vertices, refined by splitter
// cells (each vertex is moved O(log n) times), and individualisation.
//
// Every step depends only on the graph's structure, never on how its
// vertices are numbered: two refinements related by an automorphism end
// with the same cells at the same positions and the same trace, which is
// what lets the search compare them.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/ColouredGraph.h"

namespace zw::symmetry {

struct Partition {
    std::vector<int> elems;    // the vertices; every cell is a run of positions
    std::vector<int> pos;      // each vertex's position in elems
    std::vector<int> cellOf;   // each vertex's cell, named by its first position
    std::vector<int> cellEnd;  // for a cell's first position: one past its last
    int cells = 0;

    bool Discrete() const { return cells == static_cast<int>(elems.size()); }
    // The first cell of more than one vertex; -1 when discrete.
    int FirstNonSingleton() const;
};

class Refiner {
public:
    Refiner(const ColouredGraph& g, int64_t maxWork);

    // The vertices by colour, refined until equitable.
    Partition Initial();
    // Splits v off its cell and refines; returns the trace of both steps.
    uint64_t Individualize(Partition& p, int v);

    // Counts `units` of work; true once the limit is passed.
    bool Spend(int64_t units);
    bool OutOfWork() const { return work_ > maxWork_; }

private:
    uint64_t Refine(Partition& p, uint64_t trace);
    void Enqueue(int cell);

    const ColouredGraph& g_;
    int64_t maxWork_;
    int64_t work_ = 0;
    std::vector<uint64_t> sum_;      // weight into the splitter, per vertex
    std::vector<char> touched_;
    std::vector<int> touchedList_;
    std::vector<int> touchedCount_;  // per cell
    std::vector<int> touchedCells_;
    std::vector<char> queued_;       // per cell
    std::vector<int> queue_;
};

}  // namespace zw::symmetry
