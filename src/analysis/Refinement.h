// Equitable partitions of a coloured graph's vertices, refined by splitter
// cells (each vertex is moved O(log n) times), and individualisation.
//
// Every step depends only on the graph's structure, never on how its
// vertices are numbered: two refinements related by an automorphism end
// with the same cells at the same positions and the same trace, which is
// what lets the search compare them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/ColouredGraph.h"

namespace zw::symmetry {

class Partition {
public:
    std::vector<int> elems;    // the vertices; every cell is a run of positions
    std::vector<int> pos;      // each vertex's position in elems
    std::vector<int> cellOf;   // each vertex's cell, named by its first position
    std::vector<int> cellEnd;  // for a cell's first position: one past its last
    int cells = 0;

    bool Discrete() const { return cells == static_cast<int>(elems.size()); }
    // The first cell of more than one vertex at or after position `from`
    // (every cell before it must be a singleton); -1 when there is none.
    int FirstNonSingleton(int from = 0) const;

    // Every change below is recorded, so a search can step back to an
    // earlier state without keeping copies.
    size_t Mark() const { return trail_.size(); }
    void Undo(size_t mark);
    void Swap(int i, int j);
    void SetCellEnd(int cell, int end);
    void SetCellOf(int v, int cell);
    void AddCells(int n);
    // Keeps positions first .. last - 1 as they are now, before reordering them.
    void SaveRange(int first, int last);
    void Forget() { trail_.clear(), saved_.clear(); }

private:
    enum Kind : int { kSwap, kCellEnd, kCellOf, kCells, kRange };
    std::vector<std::array<int, 3>> trail_;
    std::vector<int> saved_;
};

class Refiner {
public:
    Refiner(const ColouredGraph& g, int64_t maxWork);

    // The vertices by colour, refined until equitable.
    Partition Initial();
    // Splits v off its cell (to the cell's end) and refines; returns the
    // trace of both steps.
    uint64_t Individualize(Partition& p, int v);

    // Counts `units` of work; true once the limit is passed.
    bool Spend(int64_t units);
    bool OutOfWork() const { return work_ > maxWork_; }
    int64_t Work() const { return work_; }

private:
    uint64_t Refine(Partition& p, uint64_t trace);
    void Enqueue(int cell);

    const ColouredGraph& g_;
    int64_t maxWork_;
    int64_t work_ = 0;
    std::vector<uint64_t> sum_;  // weight into the splitter, per vertex
    std::vector<char> touched_;
    std::vector<int> touchedList_;
    std::vector<int> touchedCount_;  // per cell
    std::vector<int> touchedCells_;
    std::vector<char> queued_;  // per cell
    std::vector<int> queue_;
    std::vector<int> starts_;
};

}  // namespace zw::symmetry
