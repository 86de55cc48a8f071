#include "analysis/Refinement.h"

#include <algorithm>
#include <numeric>

namespace zw::symmetry {

int Partition::FirstNonSingleton() const
{
    const int n = static_cast<int>(elems.size());
    for (int c = 0; c < n; c = cellEnd[static_cast<size_t>(c)])
        if (cellEnd[static_cast<size_t>(c)] - c > 1)
            return c;
    return -1;
}

Refiner::Refiner(const ColouredGraph& g, int64_t maxWork)
    : g_(g),
      maxWork_(maxWork),
      sum_(static_cast<size_t>(g.vertexCount)),
      touched_(static_cast<size_t>(g.vertexCount)),
      touchedCount_(static_cast<size_t>(g.vertexCount)),
      queued_(static_cast<size_t>(g.vertexCount))
{
}

bool Refiner::Spend(int64_t units)
{
    work_ += units;
    return OutOfWork();
}

void Refiner::Enqueue(int cell)
{
    if (!queued_[static_cast<size_t>(cell)]) {
        queued_[static_cast<size_t>(cell)] = 1;
        queue_.push_back(cell);
    }
}

Partition Refiner::Initial()
{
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
    Spend(static_cast<int64_t>(n) * 4);
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        const int v = p.elems[i];
        p.pos[static_cast<size_t>(v)] = static_cast<int>(i);
        if (i > 0 && g_.colour[static_cast<size_t>(v)] != g_.colour[static_cast<size_t>(p.elems[i - 1])]) {
            p.cellEnd[start] = static_cast<int>(i);
            Enqueue(static_cast<int>(start));
            ++p.cells;
            start = i;
        }
        p.cellOf[static_cast<size_t>(v)] = static_cast<int>(start);
    }
    if (n > 0) {
        p.cellEnd[start] = static_cast<int>(n);
        Enqueue(static_cast<int>(start));
        ++p.cells;
    }
    Refine(p, 0);
    return p;
}

uint64_t Refiner::Individualize(Partition& p, int v)
{
    const int c = p.cellOf[static_cast<size_t>(v)];
    const int end = p.cellEnd[static_cast<size_t>(c)];
    uint64_t trace = Mix(static_cast<uint64_t>(c) + 1);
    if (end - c == 1)
        return trace;
    Spend(end - c);
    const int u = p.elems[static_cast<size_t>(c)];
    const int at = p.pos[static_cast<size_t>(v)];
    std::swap(p.elems[static_cast<size_t>(c)], p.elems[static_cast<size_t>(at)]);
    p.pos[static_cast<size_t>(v)] = c;
    p.pos[static_cast<size_t>(u)] = at;
    p.cellEnd[static_cast<size_t>(c)] = c + 1;
    p.cellEnd[static_cast<size_t>(c) + 1] = end;
    for (int i = c + 1; i < end; ++i)
        p.cellOf[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] = c + 1;
    ++p.cells;
    // The partition was equitable, so the new singleton is the only splitter.
    Enqueue(c);
    return Refine(p, trace);
}

uint64_t Refiner::Refine(Partition& p, uint64_t trace)
{
    std::vector<int> starts;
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
            const auto c = static_cast<size_t>(p.cellOf[static_cast<size_t>(u)]);
            if (touchedCount_[c]++ == 0)
                touchedCells_.push_back(static_cast<int>(c));
            const int target = p.cellEnd[c] - touchedCount_[c];
            const int from = p.pos[static_cast<size_t>(u)];
            const int other = p.elems[static_cast<size_t>(target)];
            p.elems[static_cast<size_t>(target)] = u;
            p.elems[static_cast<size_t>(from)] = other;
            p.pos[static_cast<size_t>(u)] = target;
            p.pos[static_cast<size_t>(other)] = from;
        }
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
            const auto first = p.elems.begin() + (end - t), last = p.elems.begin() + end;
            std::sort(first, last, [&](int a, int b) {
                return sum_[static_cast<size_t>(a)] < sum_[static_cast<size_t>(b)];
            });
            for (int i = end - t; i < end; ++i)
                p.pos[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] = i;
            Spend(t * 2);
            starts.clear();
            if (t < end - c)
                starts.push_back(c);  // the untouched vertices
            for (int i = end - t; i < end; ++i)
                if (i == end - t || sum_[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] !=
                                        sum_[static_cast<size_t>(p.elems[static_cast<size_t>(i - 1)])])
                    starts.push_back(i);
            if (starts.size() == 1) {
                trace = Mix(trace ^ sum_[static_cast<size_t>(p.elems[static_cast<size_t>(c)])]);
                continue;
            }

            trace = Mix(trace ^ starts.size());
            size_t largest = 0;
            for (size_t k = 0; k < starts.size(); ++k) {
                const int s = starts[k];
                const int e = k + 1 < starts.size() ? starts[k + 1] : end;
                const bool untouched = k == 0 && t < end - c;
                trace = Mix(trace ^ static_cast<uint64_t>(e - s));
                trace = Mix(trace ^ (untouched ? 0x5bd1e995u : sum_[static_cast<size_t>(p.elems[static_cast<size_t>(s)])]));
                p.cellEnd[static_cast<size_t>(s)] = e;
                if (k > 0)
                    for (int i = s; i < e; ++i)
                        p.cellOf[static_cast<size_t>(p.elems[static_cast<size_t>(i)])] = s;
                const int largestEnd = largest + 1 < starts.size() ? starts[largest + 1] : end;
                if (e - s > largestEnd - starts[largest])
                    largest = k;
            }
            p.cells += static_cast<int>(starts.size()) - 1;
            // A cell still waiting splits all its parts; otherwise the
            // largest part is implied by the others (Hopcroft).
            const bool waiting = queued_[static_cast<size_t>(c)] != 0;
            for (size_t k = 0; k < starts.size(); ++k)
                if (waiting ? k > 0 : k != largest)
                    Enqueue(starts[k]);
        }
        for (const int u : touchedList_)
            touched_[static_cast<size_t>(u)] = 0;
        touchedList_.clear();
        touchedCells_.clear();
    }
    for (; head < queue_.size(); ++head)
        queued_[static_cast<size_t>(queue_[head])] = 0;
    queue_.clear();
    return trace;
}

}  // namespace zw::symmetry
