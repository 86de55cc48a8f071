#include "analysis/Symmetry.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "analysis/ColouredGraph.h"
#include "analysis/Existence.h"
#include "analysis/Refinement.h"
#include "model/Ranges.h"

namespace zw {

namespace {

using symmetry::ColouredGraph;
using symmetry::Partition;
using symmetry::Refiner;

enum class Outcome { Found, None, GaveUp };

// Searches for an automorphism taking vertex `from` to vertex `to`.
//
// Both sides are refined alike; at every step the search first tries the
// mapping that pairs the two partitions position by position, which is
// right at once wherever the remaining cells hold interchangeable zones.
// Only when that fails does it individualise one more vertex: the first
// of the first open cell on the left, each of the same cell in turn on the
// right. Both sides step back through their partitions' records, so the
// search keeps no copies.
class MappingSearch {
public:
    MappingSearch(const ColouredGraph& g, Refiner& refiner, const Partition& base)
        : g_(g), refiner_(refiner), left_(base), right_(base) {}

    Outcome Find(int from, int to, std::vector<int>& mapping) {
        left_.Undo(0);
        right_.Undo(0);
        mapping.assign(static_cast<size_t>(g_.vertexCount), -1);
        const uint64_t traceLeft = refiner_.Individualize(left_, from);
        const uint64_t traceRight = refiner_.Individualize(right_, to);
        if (refiner_.OutOfWork())
            return Outcome::GaveUp;
        if (traceLeft != traceRight || left_.cells != right_.cells)
            return Outcome::None;
        return Descend(0, mapping);
    }

private:
    // Both sides are refined alike, every cell before position `open`
    // being a single vertex. Returns with both as they were unless a mapping
    // was found or the search gave up.
    Outcome Descend(int open, std::vector<int>& mapping) {
        refiner_.Spend(static_cast<int64_t>(mapping.size()));
        for (size_t i = 0; i < left_.elems.size(); ++i)
            mapping[static_cast<size_t>(left_.elems[i])] = right_.elems[i];
        if (IsAutomorphism(mapping))
            return Outcome::Found;
        if (refiner_.OutOfWork())
            return Outcome::GaveUp;
        if (left_.Discrete())
            return Outcome::None;

        const int c = left_.FirstNonSingleton(open);
        const int end = left_.cellEnd[static_cast<size_t>(c)];
        const size_t leftMark = left_.Mark(), rightMark = right_.Mark();
        const uint64_t trace = refiner_.Individualize(left_, left_.elems[static_cast<size_t>(c)]);
        const int cells = left_.cells;
        const size_t childMark = left_.Mark();
        // The right side's candidates, in the order they stand now. A twin
        // of one already tried is skipped: swapping the two is itself a
        // mapping of the template, so it would end the same way.
        std::vector<int> tried;
        for (int i = c; i < end; ++i) {
            if (refiner_.Spend(1) || refiner_.OutOfWork())
                return Outcome::GaveUp;
            const int w = right_.elems[static_cast<size_t>(i)];
            if (std::any_of(tried.begin(), tried.end(), [&](int x) { return Twins(w, x); }))
                continue;
            tried.push_back(w);
            const uint64_t t = refiner_.Individualize(right_, w);
            if (refiner_.OutOfWork())
                return Outcome::GaveUp;
            if (t == trace && right_.cells == cells) {
                const Outcome o = Descend(c, mapping);
                if (o != Outcome::None)
                    return o;
                left_.Undo(childMark);
            }
            right_.Undo(rightMark);
        }
        left_.Undo(leftMark);
        return Outcome::None;
    }

    // Whether exchanging u and w, and nothing else, maps the template onto
    // itself: equal colours, and the same edges to every other vertex.
    bool Twins(int u, int w) {
        const auto around = [&](int v, int other, std::vector<std::pair<int, uint64_t>>& list) {
            list.clear();
            for (int e = g_.offset[static_cast<size_t>(v)]; e < g_.offset[static_cast<size_t>(v) + 1]; ++e) {
                const int x = g_.to[static_cast<size_t>(e)];
                list.emplace_back(x == other ? -1 : x, g_.weight[static_cast<size_t>(e)]);
            }
            std::sort(list.begin(), list.end());
        };
        if (g_.colour[static_cast<size_t>(u)] != g_.colour[static_cast<size_t>(w)])
            return false;
        refiner_.Spend(g_.offset[static_cast<size_t>(u) + 1] - g_.offset[static_cast<size_t>(u)] + 1);
        around(u, w, around_);
        around(w, u, twin_);
        return around_ == twin_;
    }

    // Exact: equal colours (which include each zone's connections with
    // itself) and, around every vertex, the same neighbours by the same kinds
    // of edges. A wrong mapping usually fails within a few vertices.
    bool IsAutomorphism(const std::vector<int>& m) {
        for (size_t v = 0; v < m.size(); ++v) {
            const auto image = static_cast<size_t>(m[v]);
            const auto first = static_cast<size_t>(g_.offset[v]), last = static_cast<size_t>(g_.offset[v + 1]);
            refiner_.Spend(static_cast<int64_t>(last - first) + 1);
            if (g_.colour[v] != g_.colour[image] ||
                last - first != static_cast<size_t>(g_.offset[image + 1] - g_.offset[image]))
                return false;
            around_.clear();
            for (size_t e = first; e < last; ++e)
                around_.emplace_back(m[static_cast<size_t>(g_.to[e])], g_.weight[e]);
            std::sort(around_.begin(), around_.end());
            for (size_t k = 0; k < around_.size(); ++k) {
                const auto e = static_cast<size_t>(g_.offset[image]) + k;
                if (around_[k] != std::pair{g_.to[e], g_.weight[e]})
                    return false;
            }
        }
        return true;
    }

    const ColouredGraph& g_;
    Refiner& refiner_;
    Partition left_, right_;
    std::vector<std::pair<int, uint64_t>> around_, twin_;
};

int Find(std::array<int, 9>& parent, int p) {
    while (parent[static_cast<size_t>(p)] != p)
        p = parent[static_cast<size_t>(p)] = parent[static_cast<size_t>(parent[static_cast<size_t>(p)])];
    return p;
}

// The template compared over the games with at least `fewestPlayers`
// players: its graph, the refinement and the search over it.
// `spent` is the work done before it, toward the same limit.
struct Comparison {
    Comparison(const TRmg& t, int fewestPlayers, int64_t maxWork, int64_t spent)
        : g(symmetry::BuildColouredGraph(t, fewestPlayers)),
          refiner(g, maxWork),
          base(Initial(refiner, spent)),
          search(g, refiner, base) {}
    static Partition Initial(Refiner& r, int64_t spent) {
        r.Spend(spent);
        return r.Initial();
    }
    const ColouredGraph g;
    Refiner refiner;
    const Partition base;
    MappingSearch search;
};

// Which zones and passages exist in the same games among `games`: for each
// (zones first, then the passages connection by connection), the number of
// the first one with the same games. Two numbers of players in total whose
// lists are equal compare the template alike.
std::vector<int> SameExistence(const std::vector<GameSet>& existence, GameSet games) {
    std::vector<int> first(existence.size());
    std::unordered_map<GameSet, int> seen;
    for (size_t i = 0; i < existence.size(); ++i)
        first[i] = seen.try_emplace(existence[i] & games, static_cast<int>(i)).first->second;
    return first;
}

std::vector<GameSet> ExistenceOfAll(const TRmg& t, GameSet allowed) {
    std::vector<GameSet> existence;
    existence.reserve(t.Zones.size() + t.Connections.size());
    for (const TZone& z : t.Zones)
        existence.push_back(GamesWithin(ZoneExistenceNumbers(t, z), allowed));
    for (const TConnection& c : t.Connections)
        if (HasValidEnds(t, c))
            for (int k = 0; k < EffectivePassageCount(c); ++k)
                existence.push_back(GamesWithin(PassageExistenceNumbers(t, c, k), allowed));
    return existence;
}

}  // namespace

SymmetryResult EquivalentPlayers(const TRmg& t, const std::vector<int>& players, const SymmetryLimits& limits) {
    SymmetryResult result;
    std::array<int, 9> parent{};
    std::iota(parent.begin(), parent.end(), 0);

    // What building one coloured graph costs, in the search's steps.
    const int64_t building = 128 * (static_cast<int64_t>(t.Zones.size()) + static_cast<int64_t>(t.Connections.size()));
    // One comparison per smallest number of players; most templates need
    // only the first. Their work counts toward one limit.
    std::vector<std::unique_ptr<Comparison>> built;
    std::vector<std::vector<int>> builtFor;  // SameExistence of each
    std::array<Comparison*, 9> comparisons{};
    const GameSet allowed = AllowedGames(t);
    std::vector<GameSet> existence;
    int64_t work = 0;
    std::vector<int> mapping;
    for (size_t i = 0; i < players.size() && result.complete; ++i)
        for (size_t j = i + 1; j < players.size() && result.complete; ++j) {
            const int p = players[i], q = players[j];
            if (work > limits.maxWork) {
                result.complete = false;
                break;
            }
            if (Find(parent, p) == Find(parent, q))
                continue;
            // Exchanging p and q matters in the games that have both.
            const int fewest = std::clamp(std::max(p, q), 2, 8);
            Comparison*& c = comparisons[static_cast<size_t>(fewest)];
            std::vector<int> same;
            if (!c) {
                // Usually the existence conditions divide the zones alike
                // for every number of players, and one graph serves all.
                if (existence.empty())
                    existence = ExistenceOfAll(t, allowed);
                same = SameExistence(existence, GamesWithin({1, 8, fewest, 8}, allowed));
                const auto alike = std::find(builtFor.begin(), builtFor.end(), same);
                if (alike != builtFor.end())
                    c = built[static_cast<size_t>(alike - builtFor.begin())].get();
            }
            if (!c) {
                work += building;
                if (work > limits.maxWork) {
                    result.complete = false;
                    break;
                }
                built.push_back(std::make_unique<Comparison>(t, fewest, limits.maxWork, work));
                builtFor.push_back(std::move(same));
                c = built.back().get();
            } else {
                c->refiner.Spend(work - c->refiner.Work());
            }
            const int vp = c->g.PlayerVertex(p), vq = c->g.PlayerVertex(q);
            const Outcome o = c->base.cellOf[static_cast<size_t>(vp)] == c->base.cellOf[static_cast<size_t>(vq)]
                                  ? c->search.Find(vp, vq, mapping)
                                  : Outcome::None;
            work = c->refiner.Work();
            if (o == Outcome::GaveUp) {
                result.complete = false;
            } else if (o == Outcome::Found) {
                // The mapping may pair up other players as well, where their
                // exchange concerns no game with fewer players.
                for (int r : players) {
                    const int image = mapping[static_cast<size_t>(c->g.PlayerVertex(r))] - c->g.zoneCount + 1;
                    if (image >= 1 && image <= 8 && std::max(r, image) >= fewest)
                        parent[static_cast<size_t>(Find(parent, r))] = Find(parent, image);
                }
            }
        }
    result.work = work;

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
