/*
 * Places the nodes of an undirected graph in the plane. InitGraph sizes the link matrix and the
 * neighbour lists, and SetLink keeps the two in step, so the layout steps read only the lists.
 * LayoutGraph clears all positions and leaves the highest-degree node at the origin. It then
 * positions each other node, by falling degree, through PlaceNode relative to its already placed
 * neighbours. Finally Spread rounds every position to whole numbers and jitters nodes until they
 * keep MinDistance. Every random choice draws from the one generator in Random, so a layout
 * depends on how many draws ran before it.
 */
#include "table/Layout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

namespace zw {

uint32_t LayoutRandom::NextInt(uint32_t n) {
    State = State * 134775813u + 1u;
    // Multiplying by n in 64 bits and keeping the high half maps the state onto 0..n-1 without
    // division. For example, state 0xC0000000 and n = 2 give the product 0x180000000 and so 1; n =
    // 0 always gives 0.
    return static_cast<uint32_t>((static_cast<uint64_t>(State) * n) >> 32);
}

double LayoutRandom::NextReal() {
    State = State * 134775813u + 1u;
    // For example, state 0x40000000 gives 0.25; the result can never reach 1.
    return static_cast<double>(State) / 4294967296.0;
}

// std::nearbyint follows the current rounding mode, so the mode is switched to to-nearest only for
// this call: 2.5 gives 2 and 3.5 gives 4.
double NearestEven(double v) {
    const int saved = std::fegetround();
    if (saved == FE_TONEAREST)
        return std::nearbyint(v);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    // Restored so the caller's rounding mode survives the call.
    std::fesetround(saved);
    return r;
}

void GraphLayout::InitGraph(int n) {
    // A negative n gives an empty graph. The matrix is n x n, all false, and the neighbour lists
    // start empty, which matches it.
    Nodes.assign(static_cast<size_t>(std::max(n, 0)), TNode{});
    for (TNode& node : Nodes)
        node.Links.assign(Nodes.size(), false);
    neighbours_.assign(Nodes.size(), {});
    neighboursSorted_ = true;
    degree_.clear();
}

void GraphLayout::SetLink(int a, int b, bool value) {
    const int n = static_cast<int>(Nodes.size());
    if (a < 0 || b < 0 || a >= n || b >= n)
        return;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    // The lists change only when the link really flips, so a list holds `other` exactly when the
    // matrix says linked. Repeated calls add no duplicates, and the find below always succeeds.
    const bool was = Nodes[ua].Links[ub];
    Nodes[ua].Links[ub] = value;
    Nodes[ub].Links[ua] = value;
    // Cached degrees are dropped on every call, even when nothing changed; LayoutGraph recounts
    // them.
    degree_.clear();
    if (was == value)
        return;
    auto change = [&](size_t node, int other) {
        std::vector<int>& list = neighbours_[node];
        if (value)
            list.push_back(other);
        else
            list.erase(std::find(list.begin(), list.end(), other));
    };
    change(ua, b);
    // A self-link is listed once, so it adds 1 to the node's degree.
    if (a != b)
        change(ub, a);
    // push_back appends out of order; sorting waits until a layout needs it.
    neighboursSorted_ = false;
}

void GraphLayout::SortNeighbours() {
    if (neighboursSorted_)
        return;
    for (std::vector<int>& list : neighbours_)
        std::sort(list.begin(), list.end());
    neighboursSorted_ = true;
}

void GraphLayout::CountDegrees() {
    degree_.assign(Nodes.size(), 0);
    for (size_t i = 0; i < Nodes.size(); ++i)
        degree_[i] = static_cast<int>(neighbours_[i].size());
}

int GraphLayout::FindNext(bool onlyUnplaced) const {
    int best = -1;
    int bestDegree = -1;
    for (size_t i = 0; i < Nodes.size(); ++i) {
        if (onlyUnplaced && Nodes[i].Placed)
            continue;
        const int d = static_cast<int>(neighbours_[i].size());
        if (d > bestDegree) {
            best = static_cast<int>(i);
            bestDegree = d;
        }
    }
    return best;
}

void GraphLayout::PlaceNode(int i) {
    if (i < 0 || static_cast<size_t>(i) >= Nodes.size())
        return;
    // Sorted lists fix which placed neighbours become p and q below, and so the positions and
    // draws.
    SortNeighbours();
    TNode& node = Nodes[static_cast<size_t>(i)];
    const std::vector<int>& linked = neighbours_[static_cast<size_t>(i)];
    std::vector<size_t> placed;
    const int degree = static_cast<int>(linked.size());
    for (int k : linked)
        if (Nodes[static_cast<size_t>(k)].Placed)
            placed.push_back(static_cast<size_t>(k));
    constexpr double pi = std::numbers::pi;
    // The cases consume different numbers of draws: two for none placed, one for one or two
    // placed, none for three or more.
    if (placed.empty()) {
        const double r1 = Random.NextReal();
        const double r2 = Random.NextReal();
        // Uniform in the square [-10, 10) x [-10, 10).
        node.X = r1 * 20 - 10;
        node.Y = r2 * 20 - 10;
    } else if (placed.size() == 1) {
        const TNode& p = Nodes[placed[0]];
        const double a = Random.NextReal() * 2 * pi;
        // On a circle around the neighbour whose radius grows with the node's full degree,
        // unplaced neighbours included; degree 3 gives radius 5.
        node.X = std::cos(a) * (degree + 2) + p.X;
        node.Y = std::sin(a) * (degree + 2) + p.Y;
    } else if (placed.size() == 2) {
        const TNode& p = Nodes[placed[0]];
        const TNode& q = Nodes[placed[1]];
        // The node goes at distance |pq| from the midpoint, perpendicular to pq, on the side
        // picked by k. For p = (2, 0) and q = (0, 0): a = 0, k = 0 gives a2 = -pi/2 and the
        // position (1, -2).
        const double a = std::atan2(p.Y - q.Y, p.X - q.X);
        const double k = Random.NextInt(2);
        const double a2 = a - pi / 2 + k * pi;
        const double s = std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
        node.X = std::cos(a2) * s + (p.X + q.X) / 2;
        node.Y = std::sin(a2) * s + (p.Y + q.Y) / 2;
    } else {
        // Three or more placed neighbours: their centroid, with no random draw.
        double sx = 0, sy = 0;
        for (size_t k : placed) {
            sx += Nodes[k].X;
            sy += Nodes[k].Y;
        }
        node.X = sx / static_cast<double>(placed.size());
        node.Y = sy / static_cast<double>(placed.size());
    }
}

void GraphLayout::LayoutGraph() {
    for (TNode& node : Nodes) {
        node.Placed = false;
        node.X = 0;
        node.Y = 0;
    }
    // An empty graph returns before any draw, leaving the generator as it was.
    if (Nodes.empty())
        return;
    SortNeighbours();
    CountDegrees();
    // Degrees do not change while placing, so the nodes FindNext picks one
    // after another are simply all nodes by falling degree, ties to the
    // lowest number.
    std::vector<int> order(Nodes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // stable_sort keeps lower node numbers first among equal degrees, which is FindNext's tie
    // rule.
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return degree_[static_cast<size_t>(x)] > degree_[static_cast<size_t>(y)]; });
    // The first node stays at (0, 0) without a call to PlaceNode, so it uses no draw.
    Nodes[static_cast<size_t>(order[0])].Placed = true;
    for (size_t pass = 1; pass < order.size(); ++pass) {
        PlaceNode(order[pass]);
        // Marked only after PlaceNode, so a node never counts itself as a placed neighbour.
        Nodes[static_cast<size_t>(order[pass])].Placed = true;
    }
    Spread();
}

namespace {

// Whole-number positions already settled, bucketed by cells of the minimum
// distance, so the conflict test looks only at nearby nodes. The answer is
// the same as testing every earlier node in turn. Cells live in an
// open-addressing table, each holding a list of its positions.
class SettledPositions {
public:
    explicit SettledPositions(double minDistance)
        : min_(minDistance), cell_(std::max(1.0, std::ceil(minDistance))), slots_(64) {}

    bool Conflicts(double u, double w) const {
        // Zero, negative and NaN distances conflict with nothing, as the direct distance test
        // would also find.
        if (!(min_ > 0))
            return false;
        const int64_t cx = CellOf(u), cy = CellOf(w);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const Slot& slot = slots_[Find(cx + dx, cy + dy)];
                // Walks the cell's positions from the newest back through `next`.
                for (int32_t k = slot.used ? slot.head : -1; k >= 0; k = points_[static_cast<size_t>(k)].next) {
                    const Point& p = points_[static_cast<size_t>(k)];
                    if (std::sqrt((u - p.x) * (u - p.x) + (w - p.y) * (w - p.y)) < min_)
                        return true;
                }
            }
        return false;
    }

    void Add(double u, double w) {
        // Growing before the insert keeps the table at most half full, so Find always meets a free
        // slot.
        if (2 * (used_ + 1) > slots_.size())
            Grow();
        const int64_t cx = CellOf(u), cy = CellOf(w);
        Slot& slot = slots_[Find(cx, cy)];
        if (!slot.used) {
            slot = Slot{cx, cy, -1, true};
            ++used_;
        }
        points_.push_back(Point{u, w, slot.head});
        slot.head = static_cast<int32_t>(points_.size() - 1);
    }

private:
    struct Slot {
        int64_t cx = 0, cy = 0;
        int32_t head = -1;  // last position added to the cell
        bool used = false;
    };
    struct Point {
        double x, y;
        int32_t next;  // the position added to the cell before it
    };

    double min_;
    double cell_;
    std::vector<Slot> slots_;  // a power of two in size, at most half used
    size_t used_ = 0;
    std::vector<Point> points_;

    int64_t CellOf(double v) const {
        const double c = std::floor(v / cell_);
        // Clamping keeps the conversion defined for huge or infinite coordinates and leaves room
        // for the +-1 neighbour offsets.
        return static_cast<int64_t>(std::clamp(c, -1e15, 1e15));
    }
    // The slot holding cell (cx, cy), or the free slot where it would go.
    size_t Find(int64_t cx, int64_t cy) const {
        // Valid as a mask only because the slot count stays a power of two.
        const size_t mask = slots_.size() - 1;
        uint64_t h =
            static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cy) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        // Linear probing: stops at the cell's own slot or at the first free one.
        for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used || (s.cx == cx && s.cy == cy))
                return i;
        }
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        // Only slots move; points_ stays in place, so the heads and next links stay valid.
        for (const Slot& s : old)
            if (s.used)
                slots_[Find(s.cx, s.cy)] = s;
    }
};

}  // namespace

// Settles nodes in index order: each is tested only against nodes before it, whose X and Y already
// hold their final whole-number positions.
void GraphLayout::Spread() {
    // With a huge or non-finite minimum distance the cells would not bound
    // the search; test every earlier node then.
    const bool bucketed = std::isfinite(MinDistance) && MinDistance < 1e6;
    SettledPositions settled(bucketed ? MinDistance : 0);
    // NearestEven, without asking for the rounding mode on every retry.
    const bool toNearest = std::fegetround() == FE_TONEAREST;
    auto nearest = [toNearest](double v) { return toNearest ? std::nearbyint(v) : NearestEven(v); };
    for (size_t i = 0; i < Nodes.size(); ++i) {
        TNode& node = Nodes[i];
        auto conflicts = [&](double u, double w) {
            if (bucketed)
                return settled.Conflicts(u, w);
            for (size_t j = 0; j < i; ++j) {
                const double dx = u - Nodes[j].X, dy = w - Nodes[j].Y;
                if (std::sqrt(dx * dx + dy * dy) < MinDistance)
                    return true;
            }
            return false;
        };
        // Each retry widens the jitter by 1 around the unrounded position. For X = 3.2, the first
        // retry gives 3.2 + [-0.5, 0.5), which rounds to 3 or 4; the second gives 3.2 + [-1, 1),
        // which rounds to 2, 3 or 4.
        double u = nearest(node.X);
        double w = nearest(node.Y);
        double t = 0;
        while (conflicts(u, w)) {
            t += 1;
            const double r1 = Random.NextReal();
            const double r2 = Random.NextReal();
            u = nearest(node.X + (r1 - 0.5) * t);
            w = nearest(node.Y + (r2 - 0.5) * t);
        }
        node.X = u;
        node.Y = w;
        // Only the bucketed path needs the index; the direct test reads Nodes itself.
        if (bucketed)
            settled.Add(u, w);
    }
}

}  // namespace zw
