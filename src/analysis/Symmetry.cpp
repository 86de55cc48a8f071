#include "analysis/Symmetry.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "analysis/ColouredGraph.h"
#include "analysis/Refinement.h"

namespace zw {

namespace {

using symmetry::ColouredGraph;
using symmetry::Edge;
using symmetry::Partition;
using symmetry::Refiner;

enum class Outcome { Found, None, GaveUp };

// Searches for an automorphism taking vertex `from` to vertex `to`.
class MappingSearch {
public:
    MappingSearch(const ColouredGraph& g, Refiner& refiner, const Partition& base)
        : g_(g), refiner_(refiner), base_(base)
    {
    }

    Outcome Find(int from, int to, std::vector<int>& mapping)
    {
        // One path down the left side, always individualising the first
        // vertex of the first open cell, fixes a target labelling.
        Partition left = base_;
        traces_.assign(1, refiner_.Individualize(left, from));
        cellCounts_.assign(1, left.cells);
        targets_.clear();
        while (!left.Discrete()) {
            if (refiner_.OutOfWork())
                return Outcome::GaveUp;
            const int c = left.FirstNonSingleton();
            targets_.push_back(c);
            traces_.push_back(refiner_.Individualize(left, left.elems[static_cast<size_t>(c)]));
            cellCounts_.push_back(left.cells);
        }
        if (refiner_.OutOfWork())
            return Outcome::GaveUp;
        leaf_ = left.elems;

        Partition right = base_;
        const uint64_t trace = refiner_.Individualize(right, to);
        if (refiner_.OutOfWork())
            return Outcome::GaveUp;
        if (trace != traces_[0] || right.cells != cellCounts_[0])
            return Outcome::None;
        return Descend(right, 0, mapping);
    }

private:
    Outcome Descend(const Partition& right, size_t level, std::vector<int>& mapping)
    {
        if (level == targets_.size()) {
            mapping.assign(static_cast<size_t>(g_.vertexCount), -1);
            for (size_t i = 0; i < leaf_.size(); ++i)
                mapping[static_cast<size_t>(leaf_[i])] = right.elems[i];
            return IsAutomorphism(mapping) ? Outcome::Found : Outcome::None;
        }
        const int c = targets_[level];
        const int end = right.cellEnd[static_cast<size_t>(c)];
        for (int i = c; i < end; ++i) {
            if (refiner_.Spend(static_cast<int64_t>(right.elems.size())))
                return Outcome::GaveUp;
            Partition next = right;
            const uint64_t trace = refiner_.Individualize(next, right.elems[static_cast<size_t>(i)]);
            if (refiner_.OutOfWork())
                return Outcome::GaveUp;
            if (trace != traces_[level + 1] || next.cells != cellCounts_[level + 1])
                continue;
            const Outcome o = Descend(next, level + 1, mapping);
            if (o != Outcome::None)
                return o;
        }
        return Outcome::None;
    }

    bool IsAutomorphism(const std::vector<int>& m)
    {
        refiner_.Spend(static_cast<int64_t>(g_.edges.size()) * 4 + g_.vertexCount);
        for (size_t v = 0; v < m.size(); ++v)
            if (g_.colour[v] != g_.colour[static_cast<size_t>(m[v])])
                return false;
        mapped_.clear();
        for (const Edge& e : g_.edges) {
            const int a = m[static_cast<size_t>(e.a)], b = m[static_cast<size_t>(e.b)];
            mapped_.push_back({std::min(a, b), std::max(a, b), e.colour});
        }
        std::sort(mapped_.begin(), mapped_.end());
        return mapped_ == g_.edges;
    }

    const ColouredGraph& g_;
    Refiner& refiner_;
    const Partition& base_;
    std::vector<uint64_t> traces_;
    std::vector<int> cellCounts_;
    std::vector<int> targets_;
    std::vector<int> leaf_;
    std::vector<Edge> mapped_;
};

int Find(std::array<int, 9>& parent, int p)
{
    while (parent[static_cast<size_t>(p)] != p)
        p = parent[static_cast<size_t>(p)] = parent[static_cast<size_t>(parent[static_cast<size_t>(p)])];
    return p;
}

using Apartness = std::array<std::array<bool, 9>, 9>;

bool Apart(const Apartness& apart, const std::vector<int>& a, const std::vector<int>& b)
{
    for (int x : a)
        for (int y : b)
            if (apart[static_cast<size_t>(x)][static_cast<size_t>(y)])
                return true;
    return false;
}

}  // namespace

SymmetryResult EquivalentPlayers(const TRmg& t, const std::vector<int>& players, const SymmetryLimits& limits)
{
    SymmetryResult result;
    std::array<int, 9> parent{};
    std::iota(parent.begin(), parent.end(), 0);
    Apartness apart{};  // pairs proven not equivalent

    if (players.size() > 1) {
        const ColouredGraph g = symmetry::BuildColouredGraph(t);
        Refiner refiner(g, limits.maxWork);
        const Partition base = refiner.Initial();
        MappingSearch search(g, refiner, base);
        std::vector<int> mapping;
        const auto classOf = [&](int p) {
            std::vector<int> members;
            for (int q : players)
                if (Find(parent, q) == Find(parent, p))
                    members.push_back(q);
            return members;
        };
        for (size_t i = 0; i < players.size() && result.complete; ++i)
            for (size_t j = i + 1; j < players.size() && result.complete; ++j) {
                const int p = players[i], q = players[j];
                if (refiner.OutOfWork()) {
                    result.complete = false;
                    break;
                }
                if (Find(parent, p) == Find(parent, q) || Apart(apart, classOf(p), classOf(q)))
                    continue;
                const int vp = g.PlayerVertex(p), vq = g.PlayerVertex(q);
                const Outcome o = base.cellOf[static_cast<size_t>(vp)] == base.cellOf[static_cast<size_t>(vq)]
                                      ? search.Find(vp, vq, mapping)
                                      : Outcome::None;
                if (o == Outcome::GaveUp) {
                    result.complete = false;
                } else if (o == Outcome::Found) {
                    // The mapping may pair up other players as well.
                    for (int r : players) {
                        const int image = mapping[static_cast<size_t>(g.PlayerVertex(r))] - g.zoneCount + 1;
                        if (image >= 1 && image <= 8)
                            parent[static_cast<size_t>(Find(parent, r))] = Find(parent, image);
                    }
                } else {
                    for (int a : classOf(p))
                        for (int b : classOf(q))
                            apart[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                                apart[static_cast<size_t>(b)][static_cast<size_t>(a)] = true;
                }
            }
    }

    for (int p : players) {
        const int root = Find(parent, p);
        auto it = std::find_if(result.classes.begin(), result.classes.end(),
                               [&](const std::vector<int>& c) { return Find(parent, c.front()) == root; });
        if (it == result.classes.end())
            result.classes.push_back({p});
        else
            it->push_back(p);
    }
    for (auto& c : result.classes)
        std::sort(c.begin(), c.end());
    std::sort(result.classes.begin(), result.classes.end());
    return result;
}

}  // namespace zw
