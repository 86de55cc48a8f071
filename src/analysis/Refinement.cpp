/*
 * Keeps an ordered partition of a coloured graph's vertices that can be undone, and refines it
 * until it is equitable, adding each split to a running trace. Cells are runs in `elems`, named by
 * their first position. Every change goes through Swap, SetCellEnd, SetCellOf, AddCells or
 * SaveRange, which push a record onto `trail_`, so Undo(mark) can replay them backwards. Refiner
 * splits cells by the weight of each vertex's edges into a queued splitter cell. It charges its
 * work to a budget and stops refining once the budget is passed. Its scratch arrays are cleared
 * after each splitter, so later calls can reuse them.
 */
#include "analysis/Refinement.h"

#include <algorithm>
#include <numeric>

namespace zw::symmetry {

// `from` must be a cell's first position: the loop jumps from cell to cell through cellEnd. For
// cells [0,1) and [1,4), from 0 sees a size of 1, jumps to 1, sees a size of 3 and returns 1.
int Partition::FirstNonSingleton(int from) const {
    const int n = static_cast<int>(elems.size());
    for (int c = from; c < n; c = cellEnd[static_cast<size_t>(c)])
        if (cellEnd[static_cast<size_t>(c)] - c > 1)
            return c;
    return -1;
}

// A swap is its own inverse, so the record holds only the two positions. Swapping a position with
// itself records nothing.
void Partition::Swap(int i, int j) {
    if (i == j)
        return;
    const int a = elems[static_cast<size_t>(i)], b = elems[static_cast<size_t>(j)];
    elems[static_cast<size_t>(i)] = b;
    elems[static_cast<size_t>(j)] = a;
    pos[static_cast<size_t>(a)] = j;
    pos[static_cast<size_t>(b)] = i;
    trail_.push_back({kSwap, i, j});
}

// The record keeps the old end, which Undo writes back.
void Partition::SetCellEnd(int cell, int end) {
    trail_.push_back({kCellEnd, cell, cellEnd[static_cast<size_t>(cell)]});
    cellEnd[static_cast<size_t>(cell)] = end;
}

void Partition::SetCellOf(int v, int cell) {
    trail_.push_back({kCellOf, v, cellOf[static_cast<size_t>(v)]});
    cellOf[static_cast<size_t>(v)] = cell;
}

// The record keeps the old count, not n, so Undo restores the count directly.
void Partition::AddCells(int n) {
    trail_.push_back({kCells, cells, 0});
    cells += n;
}

// saved_ holds the length followed by the vertices, and the record keeps that block's offset. Undo
// truncates saved_ back to the offset, which is only correct because records are undone newest
// first.
void Partition::SaveRange(int first, int last) {
    trail_.push_back({kRange, first, static_cast<int>(saved_.size())});
    saved_.push_back(last - first);
    saved_.insert(saved_.end(), elems.begin() + first, elems.begin() + last);
}

// Pops records newest first until the trail has `mark` entries again. Undo(0) returns to the state
// left by the last Forget.
void Partition::Undo(size_t mark) {
    while (trail_.size() > mark) {
        const auto [kind, a, b] = trail_.back();
        trail_.pop_back();
        switch (kind) {
        case kSwap: {
            const int x = elems[static_cast<size_t>(a)], y = elems[static_cast<size_t>(b)];
            elems[static_cast<size_t>(a)] = y;
            elems[static_cast<size_t>(b)] = x;
            pos[static_cast<size_t>(y)] = a;
            pos[static_cast<size_t>(x)] = b;
            break;
        }
        case kCellEnd:
            cellEnd[static_cast<size_t>(a)] = b;
            break;
        case kCellOf:
            cellOf[static_cast<size_t>(a)] = b;
            break;
        case kCells:
            cells = a;
            break;
        // The saved run holds each vertex's earlier position, so both elems and pos are rebuilt
        // from it.
        case kRange: {
            const int length = saved_[static_cast<size_t>(b)];
            for (int i = 0; i < length; ++i) {
                const int v = saved_[static_cast<size_t>(b + 1 + i)];
                elems[static_cast<size_t>(a + i)] = v;
                pos[static_cast<size_t>(v)] = a + i;
            }
            saved_.resize(static_cast<size_t>(b));
            break;
        }
        }
    }
}

// Cells are named by positions below vertexCount, so the per-cell arrays (touchedCount_, queued_)
// share the per-vertex size.
Refiner::Refiner(const ColouredGraph& g, int64_t maxWork)
    : g_(g),
      maxWork_(maxWork),
      sum_(static_cast<size_t>(g.vertexCount)),
      touched_(static_cast<size_t>(g.vertexCount)),
      touchedCount_(static_cast<size_t>(g.vertexCount)),
      queued_(static_cast<size_t>(g.vertexCount)) {}

// Returns the limit check so a caller can spend and test in one step. Once work passes maxWork,
// every later Spend also returns true.
bool Refiner::Spend(int64_t units) {
    work_ += units;
    return OutOfWork();
}

// queued_ keeps a cell from being queued twice while it waits.
void Refiner::Enqueue(int cell) {
    if (!queued_[static_cast<size_t>(cell)]) {
        queued_[static_cast<size_t>(cell)] = 1;
        queue_.push_back(cell);
    }
}

// stable_sort keeps vertices of one colour in ascending number order, so each colour class becomes
// a cell in a fixed order.
Partition Refiner::Initial() {
    const auto n = static_cast<size_t>(g_.vertexCount);
    Partition p;
    p.elems.resize(n);
    std::iota(p.elems.begin(), p.elems.end(), 0);
    std::stable_sort(p.elems.begin(), p.elems.end(), [&](int a, int b) {
        return g_.colour[static_cast<size_t>(a)] < g_.colour[static_cast<size_t>(b)];
    });
    p.pos.resize(n);
    p.cellOf.resize(n);
    p.cellEnd.assign(n, 0);
    // The initial sort and the pass below are charged at four units per vertex.
    Spend(static_cast<int64_t>(n) * 4);
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        const int v = p.elems[i];
        p.pos[static_cast<size_t>(v)] = static_cast<int>(i);
        // A change of colour closes the cell that began at `start`; every colour cell is queued as
        // a splitter.
        if (i > 0 && g_.colour[static_cast<size_t>(v)] != g_.colour[static_cast<size_t>(p.elems[i - 1])]) {
            p.cellEnd[start] = static_cast<int>(i);
            Enqueue(static_cast<int>(start));
            ++p.cells;
            start = i;
        }
        p.cellOf[static_cast<size_t>(v)] = static_cast<int>(start);
    }
    // With no vertices there are no cells, and Discrete() holds at once.
    if (n > 0) {
        p.cellEnd[start] = static_cast<int>(n);
        Enqueue(static_cast<int>(start));
        ++p.cells;
    }
    // After refining, Forget empties the trail, so Undo(0) returns to this equitable partition
    // rather than the bare colour classes.
    Refine(p, 0);
    p.Forget();
    return p;
}

// The trace starts from the cell's position. For cell [3,7) with v at position 4: v is swapped to
// 6, the cell shrinks to [3,6), and [6,7) becomes the singleton. When v is already alone, nothing
// is refined.
uint64_t Refiner::Individualize(Partition& p, int v) {
    const int c = p.cellOf[static_cast<size_t>(v)];
    const int end = p.cellEnd[static_cast<size_t>(c)];
    uint64_t trace = Mix(static_cast<uint64_t>(c) + 1);
    if (end - c == 1)
        return trace;
    Spend(1);
    // v becomes the cell's last position, a cell of its own; the others keep
    // their cell, so nothing has to be renamed.
    p.Swap(p.pos[static_cast<size_t>(v)], end - 1);
    p.SetCellEnd(c, end - 1);
    p.SetCellEnd(end - 1, end);
    p.SetCellOf(v, end - 1);
    p.AddCells(1);
    // The partition was equitable, so the new singleton is the only splitter.
    Enqueue(end - 1);
    return Refine(p, trace);
}

// The queue is read from `head` without popping, and each cell's flag is cleared as it is taken.
// The loop also ends once the partition is discrete or the work limit is passed.
uint64_t Refiner::Refine(Partition& p, uint64_t trace) {
    size_t head = 0;
    while (head < queue_.size() && !p.Discrete() && !OutOfWork()) {
        const int w = queue_[head++];
        queued_[static_cast<size_t>(w)] = 0;
        const int wEnd = p.cellEnd[static_cast<size_t>(w)];

        // Weight of each vertex's edges into the splitter.
        int64_t visited = wEnd - w;
        for (int i = w; i < wEnd; ++i) {
            const auto x = static_cast<size_t>(p.elems[static_cast<size_t>(i)]);
            for (int e = g_.offset[x]; e < g_.offset[x + 1]; ++e) {
                const auto u = static_cast<size_t>(g_.to[static_cast<size_t>(e)]);
                const uint64_t weight = g_.weight[static_cast<size_t>(e)];
                // On a first touch sum_ is overwritten instead of added to, so sum_ never needs
                // clearing.
                if (!touched_[u]) {
                    touched_[u] = 1;
                    sum_[u] = weight;
                    touchedList_.push_back(static_cast<int>(u));
                } else {
                    sum_[u] += weight;
                }
            }
            visited += g_.offset[x + 1] - g_.offset[x];
        }
        Spend(visited + static_cast<int64_t>(touchedList_.size()));

        // Gather the touched vertices at the back of their cells.
        for (const int u : touchedList_) {
            // Each touched vertex is swapped to cellEnd minus its cell's count so far. In cell
            // [4,8) the first touched vertex goes to 7 and the second to 6, so touched vertices
            // fill the last t positions.
            const auto c = static_cast<size_t>(p.cellOf[static_cast<size_t>(u)]);
            if (touchedCount_[c]++ == 0)
                touchedCells_.push_back(static_cast<int>(c));
            p.Swap(p.pos[static_cast<size_t>(u)], p.cellEnd[c] - touchedCount_[c]);
        }
        // touchedList_ follows vertex numbering and edge order. Sorting the cells by position
        // makes the order of splits and trace entries independent of both.
        std::sort(touchedCells_.begin(), touchedCells_.end());

        for (const int c : touchedCells_) {
            const int t = touchedCount_[static_cast<size_t>(c)];
            touchedCount_[static_cast<size_t>(c)] = 0;
            const int end = p.cellEnd[static_cast<size_t>(c)];
            // Every count goes into the trace, also where it splits nothing:
            // two sides whose counts differ are not related by a mapping.
            trace = Mix(trace ^ static_cast<uint64_t>(c));
            trace = Mix(trace ^ static_cast<uint64_t>(t));
            if (end - c == 1) {
                trace = Mix(trace ^ sum_[static_cast<size_t>(p.elems[static_cast<size_t>(c)])]);
                continue;
            }
            const auto bySum = [&](int a, int b) {
                return sum_[static_cast<size_t>(a)] < sum_[static_cast<size_t>(b)];
            };
            // Saving the range before sorting lets Undo restore the exact order; pos must follow
            // each moved vertex.
            if (!std::is_sorted(p.elems.begin() + (end - t), p.elems.begin() + end, bySum)) {
                p.SaveRange(end - t, end);
                std::sort(p.elems.begin() + (end - t), p.elems.begin() + end, bySum);
                for (int i = end - t; i < end; ++i)
                    p.pos[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] = i;
            }
            Spend(t * 2);
            starts_.clear();
            // Positions c .. end - t - 1 hold the untouched vertices, which form the first part.
            if (t < end - c)
                starts_.push_back(c);  // the untouched vertices
            // A new part starts wherever the sum changes in the sorted touched run.
            for (int i = end - t; i < end; ++i)
                if (i == end - t || sum_[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] !=
                                        sum_[static_cast<size_t>(p.elems[static_cast<size_t>(i - 1)])])
                    starts_.push_back(i);
            // A single part means every vertex has the same weight into the splitter, so the cell
            // stays whole.
            if (starts_.size() == 1) {
                trace = Mix(trace ^ sum_[static_cast<size_t>(p.elems[static_cast<size_t>(c)])]);
                continue;
            }

            trace = Mix(trace ^ starts_.size());
            size_t largest = 0;
            for (size_t k = 0; k < starts_.size(); ++k) {
                const int s = starts_[k];
                const int e = k + 1 < starts_.size() ? starts_[k + 1] : end;
                // Untouched vertices carry stale sums, so a fixed constant is mixed in for their
                // part.
                const bool untouched = k == 0 && t < end - c;
                trace = Mix(trace ^ static_cast<uint64_t>(e - s));
                trace =
                    Mix(trace ^ (untouched ? 0x5bd1e995u : sum_[static_cast<size_t>(p.elems[static_cast<size_t>(s)])]));
                // The first part keeps the name c, so only later parts need their vertices' cellOf
                // rewritten.
                p.SetCellEnd(s, e);
                if (k > 0)
                    for (int i = s; i < e; ++i)
                        p.SetCellOf(p.elems[static_cast<size_t>(i)], s);
                // Ties keep the earlier part as largest, because only a strictly larger size
                // replaces it.
                const int largestEnd = largest + 1 < starts_.size() ? starts_[largest + 1] : end;
                if (e - s > largestEnd - starts_[largest])
                    largest = k;
            }
            p.AddCells(static_cast<int>(starts_.size()) - 1);
            // A cell still waiting splits all its parts; otherwise the
            // largest part is implied by the others (Hopcroft).
            const bool waiting = queued_[static_cast<size_t>(c)] != 0;
            for (size_t k = 0; k < starts_.size(); ++k)
                if (waiting ? k > 0 : k != largest)
                    Enqueue(starts_[k]);
        }
        // Clears the touched flags, so the next splitter sees fresh sums.
        for (const int u : touchedList_)
            touched_[static_cast<size_t>(u)] = 0;
        touchedList_.clear();
        touchedCells_.clear();
    }
    // When the loop stops early, the cells still waiting are cleared, so the next call starts with
    // an empty queue.
    for (; head < queue_.size(); ++head)
        queued_[static_cast<size_t>(queue_[head])] = 0;
    queue_.clear();
    return trace;
}

}  // namespace zw::symmetry
