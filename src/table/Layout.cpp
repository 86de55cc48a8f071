#include "table/Layout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace zw {

uint32_t LayoutRandom::NextInt(uint32_t n)
{
    State = State * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(State) * n) >> 32);
}

double LayoutRandom::NextReal()
{
    State = State * 134775813u + 1u;
    return static_cast<double>(State) / 4294967296.0;
}

double NearestEven(double v)
{
    const int saved = std::fegetround();
    if (saved == FE_TONEAREST)
        return std::nearbyint(v);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(saved);
    return r;
}

void GraphLayout::InitGraph(int n)
{
    Nodes.assign(static_cast<size_t>(std::max(n, 0)), TNode{});
    for (TNode& node : Nodes)
        node.Links.assign(Nodes.size(), false);
    degree_.clear();
}

void GraphLayout::SetLink(int a, int b, bool value)
{
    const int n = static_cast<int>(Nodes.size());
    if (a < 0 || b < 0 || a >= n || b >= n)
        return;
    Nodes[static_cast<size_t>(a)].Links[static_cast<size_t>(b)] = value;
    Nodes[static_cast<size_t>(b)].Links[static_cast<size_t>(a)] = value;
    degree_.clear();
}

void GraphLayout::CountDegrees()
{
    degree_.assign(Nodes.size(), 0);
    for (size_t i = 0; i < Nodes.size(); ++i) {
        int d = 0;
        for (bool linked : Nodes[i].Links)
            d += linked ? 1 : 0;
        degree_[i] = d;
    }
}

int GraphLayout::FindNext(bool onlyUnplaced) const
{
    int best = -1;
    int bestDegree = -1;
    for (size_t i = 0; i < Nodes.size(); ++i) {
        if (onlyUnplaced && Nodes[i].Placed)
            continue;
        int d;
        if (degree_.size() == Nodes.size()) {
            d = degree_[i];
        } else {
            d = 0;
            for (bool linked : Nodes[i].Links)
                d += linked ? 1 : 0;
        }
        if (d > bestDegree) {
            best = static_cast<int>(i);
            bestDegree = d;
        }
    }
    return best;
}

void GraphLayout::PlaceNode(int i)
{
    if (i < 0 || static_cast<size_t>(i) >= Nodes.size())
        return;
    TNode& node = Nodes[static_cast<size_t>(i)];
    std::vector<size_t> placed;
    int degree = 0;
    for (size_t k = 0; k < node.Links.size() && k < Nodes.size(); ++k) {
        if (!node.Links[k])
            continue;
        ++degree;
        if (Nodes[k].Placed)
            placed.push_back(k);
    }
    constexpr double pi = std::numbers::pi;
    if (placed.empty()) {
        const double r1 = Random.NextReal();
        const double r2 = Random.NextReal();
        node.X = r1 * 20 - 10;
        node.Y = r2 * 20 - 10;
    } else if (placed.size() == 1) {
        const TNode& p = Nodes[placed[0]];
        const double a = Random.NextReal() * 2 * pi;
        node.X = std::cos(a) * (degree + 2) + p.X;
        node.Y = std::sin(a) * (degree + 2) + p.Y;
    } else if (placed.size() == 2) {
        const TNode& p = Nodes[placed[0]];
        const TNode& q = Nodes[placed[1]];
        const double a = std::atan2(p.Y - q.Y, p.X - q.X);
        const double k = Random.NextInt(2);
        const double a2 = a - pi / 2 + k * pi;
        const double s = std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
        node.X = std::cos(a2) * s + (p.X + q.X) / 2;
        node.Y = std::sin(a2) * s + (p.Y + q.Y) / 2;
    } else {
        double sx = 0, sy = 0;
        for (size_t k : placed) {
            sx += Nodes[k].X;
            sy += Nodes[k].Y;
        }
        node.X = sx / static_cast<double>(placed.size());
        node.Y = sy / static_cast<double>(placed.size());
    }
}

void GraphLayout::LayoutGraph()
{
    for (TNode& node : Nodes) {
        node.Placed = false;
        node.X = 0;
        node.Y = 0;
    }
    if (Nodes.empty())
        return;
    CountDegrees();
    const int first = FindNext(false);
    Nodes[static_cast<size_t>(first)].Placed = true;
    for (size_t pass = 1; pass < Nodes.size(); ++pass) {
        const int i = FindNext(true);
        PlaceNode(i);
        Nodes[static_cast<size_t>(i)].Placed = true;
    }
    Spread();
}

namespace {

// Whole-number positions already settled, bucketed by cells of the minimum
// distance, so the conflict test looks only at nearby nodes. The answer is
// the same as testing every earlier node in turn.
class SettledPositions {
public:
    explicit SettledPositions(double minDistance)
        : min_(minDistance), cell_(std::max(1.0, std::ceil(minDistance))) {}

    bool Conflicts(double u, double w) const
    {
        if (!(min_ > 0))
            return false;
        const int64_t cx = CellOf(u), cy = CellOf(w);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells_.find(Key(cx + dx, cy + dy));
                if (it == cells_.end())
                    continue;
                for (const auto& [x, y] : it->second)
                    if (std::sqrt((u - x) * (u - x) + (w - y) * (w - y)) < min_)
                        return true;
            }
        return false;
    }

    void Add(double u, double w) { cells_[Key(CellOf(u), CellOf(w))].emplace_back(u, w); }

private:
    double min_;
    double cell_;
    std::unordered_map<uint64_t, std::vector<std::pair<double, double>>> cells_;

    int64_t CellOf(double v) const
    {
        const double c = std::floor(v / cell_);
        return static_cast<int64_t>(std::clamp(c, -1e15, 1e15));
    }
    static uint64_t Key(int64_t x, int64_t y)
    {
        return (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(y);
    }
};

}  // namespace

void GraphLayout::Spread()
{
    // With a huge or non-finite minimum distance the cells would not bound
    // the search; test every earlier node then.
    const bool bucketed = std::isfinite(MinDistance) && MinDistance < 1e6;
    SettledPositions settled(bucketed ? MinDistance : 0);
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
        double u = NearestEven(node.X);
        double w = NearestEven(node.Y);
        double t = 0;
        while (conflicts(u, w)) {
            t += 1;
            const double r1 = Random.NextReal();
            const double r2 = Random.NextReal();
            u = NearestEven(node.X + (r1 - 0.5) * t);
            w = NearestEven(node.Y + (r2 - 0.5) * t);
        }
        node.X = u;
        node.Y = w;
        if (bucketed)
            settled.Add(u, w);
    }
}

}  // namespace zw
