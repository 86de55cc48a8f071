// Templates for the layout tests: built from edge lists, with a small
// deterministic generator, and checks of the placing rule.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "layout/TidyLayout.h"
#include "model/Template.h"

namespace zw::test {

struct Edge {
    int A, B;
};

// Zones at the given positions (treasure zones unless listed in `starts`),
// one connection per edge.
inline TRmg MakeTemplate(const std::vector<std::pair<int32_t, int32_t>>& at, const std::vector<Edge>& edges,
                         const std::vector<int>& starts = {}) {
    TRmg t = DefaultTemplate;
    for (auto [x, y] : at) {
        TZone z = DefaultZone;
        z.ZoneKind = 1;
        z.GridX = x;
        z.GridY = y;
        t.Zones.push_back(z);
    }
    for (size_t k = 0; k < starts.size(); ++k) {
        TZone& z = t.Zones[static_cast<size_t>(starts[k])];
        z.ZoneKind = 0;
        z.Owner = static_cast<int32_t>(k + 1);
    }
    for (Edge e : edges) {
        TConnection c = DefaultConnection;
        c.ZoneA = e.A;
        c.ZoneB = e.B;
        t.Connections.push_back(c);
    }
    return t;
}

// A linear congruential generator of the tests' own.
class TestRandom {
public:
    explicit TestRandom(uint32_t seed) : state_(seed) {}
    uint32_t Below(uint32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<uint32_t>((static_cast<uint64_t>(state_) * n) >> 32);
    }

private:
    uint32_t state_;
};

// n zones scattered over a square of side `side`; every zone after the
// first joined to an earlier one, plus `extra` random connections.
inline TRmg RandomTemplate(uint32_t seed, int n, int extra, int side) {
    TestRandom r(seed);
    std::vector<std::pair<int32_t, int32_t>> at;
    std::vector<Edge> edges;
    for (int i = 0; i < n; ++i) {
        at.emplace_back(static_cast<int32_t>(r.Below(static_cast<uint32_t>(side))),
                        static_cast<int32_t>(r.Below(static_cast<uint32_t>(side))));
        if (i > 0)
            edges.push_back({static_cast<int>(r.Below(static_cast<uint32_t>(i))), i});
    }
    for (int k = 0; k < extra && n > 1; ++k)
        edges.push_back(
            {static_cast<int>(r.Below(static_cast<uint32_t>(n))), static_cast<int>(r.Below(static_cast<uint32_t>(n)))});
    std::vector<int> starts;
    for (int i = 0; i < n && starts.size() < 8; i += std::max(1, n / 8))
        starts.push_back(i);
    return MakeTemplate(at, edges, starts);
}

// The zones of `t` moved to `p`.
inline TRmg Placed(TRmg t, const std::vector<GridPosition>& p) {
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        t.Zones[i].GridX = p[i].X;
        t.Zones[i].GridY = p[i].Y;
    }
    return t;
}

// Every two zones at Chebyshev distance 2 or more.
inline ::testing::AssertionResult KeepsPlacingRule(const std::vector<GridPosition>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            const int64_t dx = std::abs(static_cast<int64_t>(p[i].X) - p[j].X);
            const int64_t dy = std::abs(static_cast<int64_t>(p[i].Y) - p[j].Y);
            if (std::max(dx, dy) < 2)
                return ::testing::AssertionFailure() << "zones " << i << " and " << j << " at (" << p[i].X << ", "
                                                     << p[i].Y << ") and (" << p[j].X << ", " << p[j].Y << ")";
        }
    return ::testing::AssertionSuccess();
}

}  // namespace zw::test
