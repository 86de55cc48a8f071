/*
 * Places graph nodes on integer grid nodes and improves the placement by local search. SnapToGrid
 * rounds given positions to grid nodes so that no two nodes are within Chebyshev distance 1 of
 * each other. GridProblem scores a placement as weighted crossings, connections passing over
 * zones, too-short connections and flipped order between start zones, plus the stress model's
 * term; Refine moves or swaps single nodes while that total drops, and Repair moves nodes out of
 * conflicts and short connections. Refine and Repair each keep an Occupancy and a GridIndex that
 * must be updated in step with every accepted move, and both return early once Stop reports the
 * budget spent.
 */
#include "layout/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zw::tidy {

namespace {

int Sign(int64_t v) { return (v > 0) - (v < 0); }
int Sign(double v) { return (v > 0) - (v < 0); }

// The nearest grid node, kept well inside the range where products of
// coordinate differences fit in 64 bits.
Node Round(Vec p) {
    // Example: (2.5, -2.5) rounds half away from zero to (3, -3); an infinite x is clamped to 1e9
    // first.
    return {static_cast<int64_t>(std::llround(std::clamp(p.X, -1e9, 1e9))),
            static_cast<int64_t>(std::llround(std::clamp(p.Y, -1e9, 1e9)))};
}

// A cheap bounding-box test before the exact orientation test; boxes that only touch still count
// as meeting.
bool BoxesMeet(Node a, Node b, Node c, Node d) {
    return std::max(a.X, b.X) >= std::min(c.X, d.X) && std::max(c.X, d.X) >= std::min(a.X, b.X) &&
           std::max(a.Y, b.Y) >= std::min(c.Y, d.Y) && std::max(c.Y, d.Y) >= std::min(a.Y, b.Y);
}

bool Crosses(Node a, Node b, Node c, Node d) { return BoxesMeet(a, b, c, d) && ProperlyCross(a, b, c, d); }

// Connections with a common end always meet there, which is not counted as a crossing.
bool Shares(std::pair<int, int> e, std::pair<int, int> f) {
    return e.first == f.first || e.first == f.second || e.second == f.first || e.second == f.second;
}

// Tolerance so that a tie between equal squared distances or costs keeps the earlier candidate
// instead of flipping on rounding.
constexpr double kEpsilon = 1e-9;

// The cell lists cost time in proportion to the lengths of connections, so
// a drawing spread wider than this is neither searched nor scored (no
// drawing made here comes near it).
bool Manageable(const std::vector<Node>& nodes) {
    // 2^20 = 1048576 grid units on either axis; past that Score returns an infinite total and
    // Refine and Repair leave the drawing unchanged.
    constexpr int64_t kMaxExtent = int64_t{1} << 20;
    if (nodes.empty())
        return true;
    int64_t minX = nodes[0].X, maxX = minX, minY = nodes[0].Y, maxY = minY;
    for (Node p : nodes) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return maxX - minX <= kMaxExtent && maxY - minY <= kMaxExtent;
}
// At most this many candidates per node get the full evaluation in Refine.
constexpr int kMaxTries = 16;

}  // namespace

// -1 for a free grid node, otherwise the index of the node placed there.
int Occupancy::At(Node at) const {
    const auto it = at_.find(Key(at));
    return it == at_.end() ? -1 : it->second;
}

// A node may take `at` only when no node other than `self` and `other` lies in the 3x3 block
// around it, so a node's own place and its swap partner do not block it. Example: with node 5 at
// (0,0), (1,1) is refused for node 7 but (2,1) is allowed.
bool Occupancy::FreeFor(Node at, int self, int other) const {
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const int v = At({at.X + dx, at.Y + dy});
            if (v >= 0 && v != self && v != other)
                return false;
        }
    return true;
}

std::vector<Node> SnapToGrid(const std::vector<Vec>& pos) {
    const size_t n = pos.size();
    std::vector<Node> nodes(n);
    if (n == 0)
        return nodes;
    // A position that is not a number (it cannot come out of the stress
    // steps, but nothing here may depend on that) goes to the centre.
    auto finite = [](Vec p) { return std::isfinite(p.X) && std::isfinite(p.Y); };
    // The centre is the mean of the finite positions; with none it stays at the origin.
    Vec centre;
    size_t counted = 0;
    for (Vec p : pos)
        if (finite(p)) {
            centre = centre + p;
            ++counted;
        }
    if (counted > 0)
        centre = centre * (1.0 / static_cast<double>(counted));
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    // Squared distance from the centre; a non-finite position ranks 0, as if it sat at the centre.
    auto away = [&](int v) {
        const Vec d = pos[static_cast<size_t>(v)] - centre;
        return finite(pos[static_cast<size_t>(v)]) ? Dot(d, d) : 0.0;
    };
    // Nodes nearest the centre pick their places first and the stable sort keeps ties in index
    // order, so outer nodes are the ones pushed aside when places run short.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return away(a) < away(b); });
    Occupancy taken;
    for (int v : order) {
        const Vec p = finite(pos[static_cast<size_t>(v)]) ? pos[static_cast<size_t>(v)] : centre;
        const Node c = Round(p);
        // Rings of growing Chebyshev radius around the nearest node; once
        // one holds a free node, the next ring may still hold a closer one.
        bool found = false;
        Node best{};
        double bestDist = 0;
        // The loop has no fixed end: it stops once a free node is found and no farther ring can
        // hold a closer one, and since the occupied nodes are finite, some ring always holds a
        // free node.
        for (int64_t r = 0;; ++r) {
            for (int64_t dy = -r; dy <= r; ++dy)
                for (int64_t dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r)
                        continue;
                    const Node q{c.X + dx, c.Y + dy};
                    if (!taken.FreeFor(q, v))
                        continue;
                    const Vec d = ToVec(q) - p;
                    const double dist = Dot(d, d);
                    // A later node must be closer by more than kEpsilon, so among equally near
                    // nodes the first found in scan order (rows by dy, then dx) is kept.
                    if (!found || dist < bestDist - kEpsilon) {
                        found = true;
                        best = q;
                        bestDist = dist;
                    }
                }
            // Every node of the next ring lies at least r + 1/2 away.
            const double next = static_cast<double>(r) + 0.5;
            // Example: p = (0.4, 0) rounds to c = (0, 0); with another node at (0, 0), rings 0 and
            // 1 are refused, ring 2 finds (2, 0) at squared distance 2.56, and 2.5 * 2.5 = 6.25 >
            // 2.56 ends the search.
            if (found && next * next > bestDist)
                break;
        }
        // The node goes into `taken` at once, so every later node keeps its distance from it.
        nodes[static_cast<size_t>(v)] = best;
        taken.Put(best, v);
    }
    return nodes;
}

// clearance_ is each radius plus kClearanceMargin, while minLength_ uses the bare radii: a
// connection between zones of radius 1 and 2 needs kMinVisibleLine + 3. signX_ and signY_ form an
// s-by-s table of the signs of the x and y differences between start zones in `original`, reached
// through startIndex_, which is -1 for nodes that are not starts.
GridProblem::GridProblem(const Graph& g, const StressModel& model, std::vector<double> radius, std::vector<int> starts,
                         const std::vector<Vec>& original, GridCosts costs)
    : g_(g), model_(model), clearance_(radius), starts_(std::move(starts)), costs_(costs) {
    for (double& r : clearance_) {
        r += kClearanceMargin;
        maxClearance_ = std::max(maxClearance_, r);
    }
    minLength_.reserve(g_.Edges.size());
    for (auto [a, b] : g_.Edges)
        minLength_.push_back(kMinVisibleLine + radius[static_cast<size_t>(a)] + radius[static_cast<size_t>(b)]);
    startIndex_.assign(static_cast<size_t>(g_.N), -1);
    for (size_t i = 0; i < starts_.size(); ++i)
        startIndex_[static_cast<size_t>(starts_[i])] = static_cast<int>(i);
    const size_t s = starts_.size();
    signX_.assign(s * s, 0);
    signY_.assign(s * s, 0);
    for (size_t i = 0; i < s; ++i)
        for (size_t j = 0; j < s; ++j) {
            const Vec d = original[static_cast<size_t>(starts_[i])] - original[static_cast<size_t>(starts_[j])];
            signX_[i * s + j] = static_cast<int8_t>(Sign(d.X));
            signY_[i * s + j] = static_cast<int8_t>(Sign(d.Y));
        }
}

// Compared squared, with kEpsilon, so a connection exactly at its minimum length is not too short.
bool GridProblem::TooShort(const std::vector<Node>& nodes, int e) const {
    const auto [a, b] = g_.Edges[static_cast<size_t>(e)];
    const Vec d = ToVec(nodes[static_cast<size_t>(a)]) - ToVec(nodes[static_cast<size_t>(b)]);
    const double need = minLength_[static_cast<size_t>(e)];
    return Dot(d, d) < need * need - kEpsilon;
}

// 1 when the order of a and b on either axis differs from `original`, including two starts that
// were apart and now share a row or column (sign 0). Both must be start zones, since their
// startIndex_ entries index the table.
int64_t GridProblem::SignMisses(const std::vector<Node>& nodes, int a, int b) const {
    const size_t s = starts_.size();
    const size_t i = static_cast<size_t>(startIndex_[static_cast<size_t>(a)]);
    const size_t j = static_cast<size_t>(startIndex_[static_cast<size_t>(b)]);
    const Node pa = nodes[static_cast<size_t>(a)], pb = nodes[static_cast<size_t>(b)];
    return (Sign(pa.X - pb.X) != signX_[i * s + j] || Sign(pa.Y - pb.Y) != signY_[i * s + j]) ? 1 : 0;
}

// Stress terms of each node in `set` against every other node, plus weighted order misses against
// the other starts. For a pair, the term between the two is counted once, by skipping set[0] while
// k is 1. Terms between two nodes outside `set` are left out, so only differences of its value
// between placements of `set` are meaningful.
double GridProblem::Soft(const std::vector<Node>& nodes, const int* set, int count, int64_t& work) const {
    double stress = 0;
    int64_t misses = 0;
    for (int k = 0; k < count; ++k) {
        const int s = set[k];
        const Vec ps = ToVec(nodes[static_cast<size_t>(s)]);
        const uint16_t* row = model_.Row(s);
        for (int j = 0; j < g_.N; ++j) {
            if (j == s || (count == 2 && k == 1 && j == set[0]))
                continue;
            const double gap = Length(ps - ToVec(nodes[static_cast<size_t>(j)])) - model_.Target(row[j]);
            stress += model_.Weight(row[j]) * gap * gap;
        }
        // Each node of the set costs N units of work, one per stress term.
        work += g_.N;
        // Only start zones have an order to keep.
        if (startIndex_[static_cast<size_t>(s)] < 0)
            continue;
        for (int u : starts_)
            if (u != s && !(count == 2 && k == 1 && u == set[0]))
                misses += SignMisses(nodes, s, u);
    }
    return stress + costs_.SignMiss * static_cast<double>(misses);
}

// Weighted crossings, connections over zones and too-short connections that involve the one or two
// nodes of `set` at their positions in `nodes`. The index may still list those nodes and their
// connections at old positions: results from it that touch the set are skipped and the moving
// parts are compared directly instead. When `counts` is given it receives the unweighted numbers.
double GridProblem::Geometry(const std::vector<Node>& nodes, const int* set, int count, GridIndex& index, int64_t& work,
                             Counts* counts) const {
    auto inSet = [&](int v) { return v == set[0] || (count == 2 && v == set[1]); };
    auto touches = [&](int e) {
        const auto [a, b] = g_.Edges[static_cast<size_t>(e)];
        return inSet(a) || inSet(b);
    };
    // The set's connections are gathered once into a fixed array of 128, so no heap storage is
    // needed unless more connections than that are incident.
    int own[2 * 64];
    int ownCount = 0;
    std::vector<int> ownLarge;
    for (int k = 0; k < count; ++k)
        for (int e : g_.Incident[static_cast<size_t>(set[k])]) {
            const auto ends = g_.Edges[static_cast<size_t>(e)];
            if (k == 1 && (ends.first == set[0] || ends.second == set[0]))
                continue;  // listed with the first node of the set
            if (ownCount < static_cast<int>(std::size(own)))
                own[ownCount++] = e;
            else
                ownLarge.push_back(e);
        }
    auto forOwn = [&](auto fn) {
        for (int i = 0; i < ownCount; ++i)
            fn(own[i]);
        for (int e : ownLarge)
            fn(e);
    };

    int64_t crossings = 0, conflicts = 0, shorts = 0;
    forOwn([&](int e) {
        const auto ends = g_.Edges[static_cast<size_t>(e)];
        if (TooShort(nodes, e))
            ++shorts;
        const Node a = nodes[static_cast<size_t>(ends.first)], b = nodes[static_cast<size_t>(ends.second)];
        // Connections that stay where they are.
        index.ForEdgesNear(a, b, 0.0, [&](int f) {
            const auto other = g_.Edges[static_cast<size_t>(f)];
            ++work;
            // Connections touching the set are compared with each other below, at their new
            // positions; ones with a common end cannot properly cross.
            if (!touches(f) && !Shares(ends, other) &&
                Crosses(a, b, nodes[static_cast<size_t>(other.first)], nodes[static_cast<size_t>(other.second)]))
                ++crossings;
        });
        // Zones that stay where they are, then the moving ones.
        index.ForNodesNear(a, b, maxClearance_, [&](int u) {
            ++work;
            // A connection's own end zones never count as lying on it.
            if (!inSet(u) && u != ends.first && u != ends.second &&
                NearSegment(nodes[static_cast<size_t>(u)], a, b, clearance_[static_cast<size_t>(u)]))
                ++conflicts;
        });
        for (int k = 0; k < count; ++k) {
            const int u = set[k];
            if (u != ends.first && u != ends.second &&
                NearSegment(nodes[static_cast<size_t>(u)], a, b, clearance_[static_cast<size_t>(u)]))
                ++conflicts;
        }
    });
    // Moving connections among themselves.
    for (int i = 0; i < ownCount + static_cast<int>(ownLarge.size()); ++i)
        for (int j = i + 1; j < ownCount + static_cast<int>(ownLarge.size()); ++j) {
            // Each unordered pair of the set's connections once, as j > i; pairs with a common
            // zone are skipped.
            const int e = i < ownCount ? own[i] : ownLarge[static_cast<size_t>(i - ownCount)];
            const int f = j < ownCount ? own[j] : ownLarge[static_cast<size_t>(j - ownCount)];
            const auto ee = g_.Edges[static_cast<size_t>(e)], ff = g_.Edges[static_cast<size_t>(f)];
            ++work;
            if (!Shares(ee, ff) && Crosses(nodes[static_cast<size_t>(ee.first)], nodes[static_cast<size_t>(ee.second)],
                                           nodes[static_cast<size_t>(ff.first)], nodes[static_cast<size_t>(ff.second)]))
                ++crossings;
        }
    // Moving zones under connections that stay.
    for (int k = 0; k < count; ++k) {
        const int s = set[k];
        const Node p = nodes[static_cast<size_t>(s)];
        const double r = clearance_[static_cast<size_t>(s)];
        // A zero-length query at p widened by r finds the connections that may pass within r of
        // the zone; those touching the set were already checked against it as its own.
        index.ForEdgesNear(p, p, r, [&](int f) {
            ++work;
            if (touches(f))
                return;
            const auto other = g_.Edges[static_cast<size_t>(f)];
            if (NearSegment(p, nodes[static_cast<size_t>(other.first)], nodes[static_cast<size_t>(other.second)], r))
                ++conflicts;
        });
    }
    // A flat 8 plus every cell and entry the index looked at; TakeLookups also resets that count
    // for the next call.
    work += 8 + index.TakeLookups();
    if (counts)
        *counts = {crossings, conflicts, shorts};
    return costs_.Crossing * static_cast<double>(crossings) + costs_.Conflict * static_cast<double>(conflicts) +
           costs_.Short * static_cast<double>(shorts);
}

// Full evaluation of a drawing: each crossing is counted once by taking only the partner
// connection with the larger index, each pair of starts once with j > i, and the stress comes from
// the model over all positions. Beyond the manageable extent the total is infinite and the counts
// keep their defaults.
GridScore GridProblem::Score(const std::vector<Node>& nodes) const {
    GridScore score;
    if (!Manageable(nodes)) {
        score.Total = std::numeric_limits<double>::infinity();
        return score;
    }
    GridIndex index(g_.Edges, nodes);
    const size_t m = g_.Edges.size();
    for (size_t e = 0; e < m; ++e) {
        const auto ends = g_.Edges[e];
        const Node a = nodes[static_cast<size_t>(ends.first)], b = nodes[static_cast<size_t>(ends.second)];
        if (TooShort(nodes, static_cast<int>(e)))
            ++score.ShortLines;
        index.ForEdgesNear(a, b, 0.0, [&](int f) {
            const auto other = g_.Edges[static_cast<size_t>(f)];
            if (static_cast<size_t>(f) > e && !Shares(ends, other) &&
                Crosses(a, b, nodes[static_cast<size_t>(other.first)], nodes[static_cast<size_t>(other.second)]))
                ++score.Crossings;
        });
        index.ForNodesNear(a, b, maxClearance_, [&](int u) {
            if (u != ends.first && u != ends.second &&
                NearSegment(nodes[static_cast<size_t>(u)], a, b, clearance_[static_cast<size_t>(u)]))
                ++score.Conflicts;
        });
    }
    for (size_t i = 0; i < starts_.size(); ++i)
        for (size_t j = i + 1; j < starts_.size(); ++j)
            score.SignMisses += SignMisses(nodes, starts_[i], starts_[j]);
    std::vector<Vec> pos(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        pos[i] = ToVec(nodes[i]);
    score.Stress = model_.Stress(pos);
    score.Total = costs_.Crossing * static_cast<double>(score.Crossings) +
                  costs_.Conflict * static_cast<double>(score.Conflicts) +
                  costs_.Short * static_cast<double>(score.ShortLines) +
                  costs_.SignMiss * static_cast<double>(score.SignMisses) + score.Stress;
    return score;
}

// Hill climbing over single-node moves and swaps, for up to 30 sweeps. Each sweep visits the
// marked nodes in index order; for each it builds candidates with a cheap bound, fully evaluates
// at most kMaxTries of them in order of that bound, and applies the best one that lowers Soft plus
// Geometry by more than kEpsilon. The search ends after a sweep without any improvement.
void GridProblem::Refine(std::vector<Node>& nodes, int64_t& budget) const {
    if (!Manageable(nodes))
        return;
    const int n = g_.N;
    Occupancy taken;
    for (int v = 0; v < n; ++v)
        taken.Put(nodes[static_cast<size_t>(v)], v);
    GridIndex index(g_.Edges, nodes);
    // Takes the nodes of `set` and their connections out of the index, or
    // puts them back at their current positions.
    auto reindex = [&](const int* set, int count, bool add) {
        for (int k = 0; k < count; ++k) {
            const int s = set[k];
            add ? index.AddNode(s, nodes) : index.RemoveNode(s, nodes);
            for (int e : g_.Incident[static_cast<size_t>(s)]) {
                const auto ends = g_.Edges[static_cast<size_t>(e)];
                // A connection between the two nodes of a pair is handled once, under set[0];
                // handling it twice would list it twice or erase it twice.
                if (k == 1 && (ends.first == set[0] || ends.second == set[0]))
                    continue;
                add ? index.AddEdge(e, nodes) : index.RemoveEdge(e, nodes);
            }
        }
    };

    // Bound is the soft change minus the current geometry cost, as if every crossing and conflict
    // vanished, so with non-negative cost weights the full change is never below it.
    struct Candidate {
        double Bound;
        Node At;
        int Swap;  // the node to trade places with, or -1
    };
    // Kept outside the loop so their storage is reused from node to node.
    std::vector<Candidate> candidates;
    std::vector<Node> spots;
    // Each node's crossings and connections over zones, weighted, when it
    // was last looked at (worked out when first needed).
    std::vector<double> geoSeen(static_cast<size_t>(n), -1.0);
    auto seen = [&](int u, int64_t& work) {
        double& g = geoSeen[static_cast<size_t>(u)];
        if (g < 0) {
            const int one[1] = {u};
            g = Geometry(nodes, one, 1, index, work);
        }
        return g;
    };
    // Nodes to look at in the next sweep: at first all, later those near
    // a change (moving a node shifts the stress of every other one a
    // little, but only its neighbourhood can gain much).
    std::vector<char> dirty(static_cast<size_t>(n), 1), next(static_cast<size_t>(n), 0);
    // Marks for the next sweep v, its graph neighbours and every node within Chebyshev 3 of either
    // its old or its new place; called after `taken` is updated, so the scan around the new place
    // finds v itself.
    auto touch = [&](int v, Node from) {
        next[static_cast<size_t>(v)] = 1;
        for (int w : g_.Neighbours[static_cast<size_t>(v)])
            next[static_cast<size_t>(w)] = 1;
        for (Node at : {from, nodes[static_cast<size_t>(v)]})
            for (int64_t dy = -3; dy <= 3; ++dy)
                for (int64_t dx = -3; dx <= 3; ++dx) {
                    const int u = taken.At({at.X + dx, at.Y + dy});
                    if (u >= 0)
                        next[static_cast<size_t>(u)] = 1;
                }
    };
    // A hard cap on sweeps; as fewer nodes change, the marked set shrinks and sweeps get cheaper.
    constexpr int kMaxSweeps = 30;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        bool improved = false;
        for (int v = 0; v < n; ++v) {
            // Checked before each node, so a sweep can end midway; the moves made so far are kept.
            if (Stop(budget))
                return;
            if (!dirty[static_cast<size_t>(v)])
                continue;
            int64_t work = 0;
            const Node home = nodes[static_cast<size_t>(v)];
            const int one[1] = {v};
            // v's current terms; every candidate is priced as a difference from these.
            const double softHome = Soft(nodes, one, 1, work);
            const double geoHome = Geometry(nodes, one, 1, index, work);
            candidates.clear();

            // Moves to free grid nodes near the node and near the middle
            // of its neighbours; farther when it is involved in a crossing.
            const int64_t radius = geoHome > 0 ? 4 : 2;
            Vec middle;
            const auto& around = g_.Neighbours[static_cast<size_t>(v)];
            for (int w : around)
                middle = middle + ToVec(nodes[static_cast<size_t>(w)]);
            spots.clear();
            for (int64_t dy = -radius; dy <= radius; ++dy)
                for (int64_t dx = -radius; dx <= radius; ++dx)
                    if (dx != 0 || dy != 0)
                        spots.push_back({home.X + dx, home.Y + dy});
            if (!around.empty()) {
                // The 3x3 block around the rounded mean of the neighbours is added only where it
                // lies outside the block already listed, so no spot is listed twice.
                const Node c = Round(middle * (1.0 / static_cast<double>(around.size())));
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dx = -1; dx <= 1; ++dx) {
                        const Node q{c.X + dx, c.Y + dy};
                        if (Chebyshev(q, home) > radius)
                            spots.push_back(q);
                    }
            }
            // nodes[v] is set to each spot in turn to price it and restored after the loop; the
            // index is left as it is, which Geometry allows.
            for (Node q : spots) {
                if (!taken.FreeFor(q, v))
                    continue;
                nodes[static_cast<size_t>(v)] = q;
                candidates.push_back({Soft(nodes, one, 1, work) - softHome - geoHome, q, -1});
            }
            nodes[static_cast<size_t>(v)] = home;

            // Trading places with a zone nearby, to undo a crossing. The
            // bound takes the other zone's crossings as last seen.
            geoSeen[static_cast<size_t>(v)] = geoHome;
            // Swaps are tried only when v has some geometry cost, with any node within Chebyshev 3
            // of it.
            for (int64_t dy = -3; dy <= 3 && geoHome > 0; ++dy)
                for (int64_t dx = -3; dx <= 3; ++dx) {
                    const int u = taken.At({home.X + dx, home.Y + dy});
                    if (u < 0 || u == v)
                        continue;
                    const int pair[2] = {v, u};
                    const double before = Soft(nodes, pair, 2, work);
                    std::swap(nodes[static_cast<size_t>(v)], nodes[static_cast<size_t>(u)]);
                    const double soft = Soft(nodes, pair, 2, work);
                    std::swap(nodes[static_cast<size_t>(v)], nodes[static_cast<size_t>(u)]);
                    // The bound subtracts the geometry of both nodes, v's fresh and u's as last
                    // seen; the target place is u's, where v would go.
                    candidates.push_back({soft - before - geoHome - seen(u, work), nodes[static_cast<size_t>(u)], u});
                }

            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.Bound < b.Bound; });
            // Candidates in order of their bound, so that the search stops
            // when no further one can beat the best found; and never more
            // than a few, which bounds the work where crossings cannot all
            // be removed and every bound looks promising.
            double bestDelta = -kEpsilon;
            const Candidate* best = nullptr;
            int tried = 0;
            // Example: with bounds -5, -1, -0.2 and bestDelta starting at -kEpsilon, -5 is
            // evaluated, say to -0.5; -1 is below -0.5 and is still evaluated; -0.2 cannot beat
            // -0.5 and ends the loop.
            for (const Candidate& c : candidates) {
                if (c.Bound >= bestDelta || tried++ == kMaxTries)
                    break;
                double delta;
                if (c.Swap < 0) {
                    nodes[static_cast<size_t>(v)] = c.At;
                    delta = Soft(nodes, one, 1, work) - softHome + Geometry(nodes, one, 1, index, work) - geoHome;
                    nodes[static_cast<size_t>(v)] = home;
                } else {
                    const int u = c.Swap;
                    const int pair[2] = {v, u};
                    // In a swap both nodes' terms change, so Soft and Geometry of the pair are
                    // taken before and after; each helper counts a connection between the two only
                    // once.
                    const double before = Soft(nodes, pair, 2, work) + Geometry(nodes, pair, 2, index, work);
                    std::swap(nodes[static_cast<size_t>(v)], nodes[static_cast<size_t>(u)]);
                    delta = Soft(nodes, pair, 2, work) + Geometry(nodes, pair, 2, index, work) - before;
                    std::swap(nodes[static_cast<size_t>(v)], nodes[static_cast<size_t>(u)]);
                }
                if (delta < bestDelta) {
                    bestDelta = delta;
                    best = &c;
                }
            }
            // The work of every evaluation is charged, even when no move is accepted.
            budget -= work;
            if (!best)
                continue;
            improved = true;
            if (best->Swap < 0) {
                // The index entries are removed at the old position, the node is moved, then they
                // are re-added at the new one; `taken` is updated before touch so its scan sees
                // the node at its new place.
                reindex(one, 1, false);
                taken.Remove(home);
                nodes[static_cast<size_t>(v)] = best->At;
                taken.Put(best->At, v);
                reindex(one, 1, true);
                touch(v, home);
            } else {
                const int u = best->Swap;
                const int pair[2] = {v, u};
                reindex(pair, 2, false);
                std::swap(nodes[static_cast<size_t>(v)], nodes[static_cast<size_t>(u)]);
                taken.Put(nodes[static_cast<size_t>(v)], v);
                taken.Put(nodes[static_cast<size_t>(u)], u);
                reindex(pair, 2, true);
                touch(v, home);
                // u now sits at v's old place, and its previous place is where v is now, which is
                // passed as `from`.
                touch(u, nodes[static_cast<size_t>(v)]);
            }
        }
        // A sweep with no accepted move ends the search; otherwise the nodes marked by touch
        // become the next sweep's set.
        if (!improved)
            break;
        dirty.swap(next);
        std::fill(next.begin(), next.end(), 0);
    }
}

// Up to 3 passes that move each node with a conflict or a too-short connection to a free place
// where it has neither, searching rings of growing Chebyshev radius up to 64; on the first ring
// holding any such place, the cheapest by Geometry plus Soft wins. Unlike Refine, the move is made
// even when the total cost rises; a node with no such place within reach or budget stays where it
// is.
void GridProblem::Repair(std::vector<Node>& nodes, int64_t& budget) const {
    if (!Manageable(nodes))
        return;
    const int n = g_.N;
    Occupancy taken;
    for (int v = 0; v < n; ++v)
        taken.Put(nodes[static_cast<size_t>(v)], v);
    GridIndex index(g_.Edges, nodes);
    // The single-node form of Refine's reindex: every incident connection moves with v.
    auto reindex = [&](int v, bool add) {
        add ? index.AddNode(v, nodes) : index.RemoveNode(v, nodes);
        for (int e : g_.Incident[static_cast<size_t>(v)])
            add ? index.AddEdge(e, nodes) : index.RemoveEdge(e, nodes);
    };
    // Far enough to leave any drawing the search makes; the work bound
    // ends the search before that matters.
    constexpr int64_t kMaxRing = 64;
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (int v = 0; v < n; ++v) {
            if (Stop(budget))
                return;
            int64_t work = 0;
            const int one[1] = {v};
            Counts here;
            Geometry(nodes, one, 1, index, work, &here);
            // Nodes already clear pay only for this check.
            if (here.Conflicts == 0 && here.Shorts == 0) {
                budget -= work;
                continue;
            }
            const Node home = nodes[static_cast<size_t>(v)];
            bool found = false;
            Node best{};
            double bestCost = 0;
            // Rings grow until one holds an acceptable place (that whole ring is still scanned for
            // the cheapest) or the work spent on this node reaches the remaining budget.
            for (int64_t r = 1; r <= kMaxRing && !found && work < budget; ++r)
                for (int64_t dy = -r; dy <= r; ++dy)
                    for (int64_t dx = -r; dx <= r; ++dx) {
                        if (std::max(std::abs(dx), std::abs(dy)) != r)
                            continue;
                        const Node q{home.X + dx, home.Y + dy};
                        if (!taken.FreeFor(q, v))
                            continue;
                        // Priced in place with the index unchanged, which Geometry allows, and
                        // restored before the next place.
                        nodes[static_cast<size_t>(v)] = q;
                        Counts there;
                        const double geo = Geometry(nodes, one, 1, index, work, &there);
                        if (there.Conflicts == 0 && there.Shorts == 0) {
                            const double cost = geo + Soft(nodes, one, 1, work);
                            if (!found || cost < bestCost - kEpsilon) {
                                found = true;
                                best = q;
                                bestCost = cost;
                            }
                        }
                        nodes[static_cast<size_t>(v)] = home;
                    }
            budget -= work;
            if (!found)
                continue;
            reindex(v, false);
            taken.Remove(home);
            nodes[static_cast<size_t>(v)] = best;
            taken.Put(best, v);
            reindex(v, true);
            moved = true;
        }
        // Passes end early once one moves nothing.
        if (!moved)
            break;
    }
}

}  // namespace zw::tidy
