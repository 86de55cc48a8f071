// The whole analysis (findings, balance report, symmetry) of a large
// generated template and of a typical one; it runs after every edit.
#include <benchmark/benchmark.h>

#include "analysis/Analyse.h"

namespace {

// Joins zones a and b (indices into Zones) and sets only the first passage's guard; every other
// field keeps DefaultConnection's value.
zw::TConnection Link(int a, int b, int guard) {
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.Passages[0].GuardStrength = guard;
    return c;
}

// 8 players, each with a sector of 100 zones on a 10 x 10 grid joined by
// its 180 grid edges, and 20 connections into the next sector: 800 zones,
// 1600 connections, and rotating the sectors maps every player onto every
// other.
zw::TRmg EightSectors(int sectors = 8, int side = 10) {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Eight sectors";
    // The benchmarks set this to the player count minus two, so 6 for the default eight sectors.
    t.PlayerCountIndex = sectors - 2;
    const int perSector = side * side;
    for (int p = 0; p < sectors; ++p)
        for (int k = 0; k < perSector; ++k) {
            zw::TZone z = zw::DefaultZone;
            // Zone 0 of each sector is its start zone, owned by player p + 1. Every other field
            // depends only on k, so the sectors differ only in owner and position.
            if (k == 0) {
                z.ZoneKind = 0;
                z.Owner = p + 1;
                z.TownMode = 1;
                z.Mines[0] = z.Mines[2] = 1;
            } else {
                z.ZoneKind = k % 5 == 0 ? 2 : 1;
                // Sizes run from 5 to 40: k = 6 gives 5 + 42 % 36 = 11.
                z.Size = 5 + (k * 7) % 36;
                z.Mines[6] = k % 11 == 0;
                z.TownMode = k % 13 == 0 ? 1 : 0;
            }
            // Sectors sit 3 * side + 10 = 40 columns apart, with zones 3 apart, so p = 1, k = 23
            // lands at (40 + 9, 6).
            z.GridX = p * (3 * side + 10) + (k % side) * 3;
            z.GridY = (k / side) * 3;
            t.Zones.push_back(z);
        }
    for (int p = 0; p < sectors; ++p) {
        // next wraps to sector 0 after the last sector, which closes the sectors into a ring.
        const int base = p * perSector, next = ((p + 1) % sectors) * perSector;
        for (int k = 0; k < perSector; ++k) {
            const int row = k / side, col = k % side;
            // Only right and down neighbours are linked, so each edge is added once: 2 * side *
            // (side - 1) = 180 per sector.
            if (col + 1 < side)
                t.Connections.push_back(Link(base + k, base + k + 1, 2000 + (k % 4) * 1000));
            if (row + 1 < side)
                t.Connections.push_back(Link(base + k, base + k + side, 3000 + (k % 3) * 1500));
        }
        for (int row = 0; row < side; ++row) {
            // Each row's last zone links to the next sector's first column in the same row and,
            // with row 9 wrapping to 0, in the row below. That is 20 links per sector and 8 * (180
            // + 20) = 1600 in all.
            t.Connections.push_back(Link(base + row * side + side - 1, next + row * side, 9000));
            t.Connections.push_back(Link(base + row * side + side - 1, next + ((row + 1) % side) * side, 12500));
        }
    }
    return t;
}

// 4 players, each with a start zone, two treasure zones and a junction
// toward a ring of 14 central zones: 30 zones, 38 connections.
zw::TRmg Typical() {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Typical";
    t.PlayerCountIndex = 2;
    for (int p = 0; p < 4; ++p) {
        zw::TZone start = zw::DefaultZone;
        start.ZoneKind = 0;
        start.Owner = p + 1;
        start.TownMode = 2;
        start.Mines = {1, 0, 1, 0, 0, 0, 0};
        // Each start also gets mine 1 + p. For p = 1 that is mine 2, which is already set, so the
        // four starts are not identical.
        start.Mines[static_cast<size_t>(1 + p)] = 1;
        start.GridX = p * 12;
        t.Zones.push_back(start);
        for (int k = 0; k < 3; ++k) {
            zw::TZone z = zw::DefaultZone;
            z.ZoneKind = k == 2 ? 2 : 1;
            z.Size = 10 + 4 * k;
            z.Mines[6] = k == 1;
            z.GridX = p * 12 + 3 * (k + 1);
            z.GridY = 3;
            t.Zones.push_back(z);
        }
    }
    for (int k = 0; k < 14; ++k) {
        zw::TZone z = zw::DefaultZone;
        z.Size = 20;
        z.TownMode = k % 2;
        z.GridX = (k % 7) * 4;
        z.GridY = 10 + (k / 7) * 4;
        t.Zones.push_back(z);
    }
    for (int p = 0; p < 4; ++p) {
        // Zones s to s + 3 are player p's start and its three zones in push order. s + 3, the
        // kind-2 zone, reaches central zones 16 + 3p and 17 + 3p, for example 25 and 26 for p = 3.
        const int s = p * 4;
        t.Connections.push_back(Link(s, s + 1, 3000));
        t.Connections.push_back(Link(s, s + 2, 4500));
        t.Connections.push_back(Link(s + 1, s + 3, 6000));
        t.Connections.push_back(Link(s + 2, s + 3, 6000));
        t.Connections.push_back(Link(s + 3, 16 + p * 3, 12500));
        t.Connections.push_back(Link(s + 3, 17 + p * 3, 12500));
    }
    // The modulo closes the ring from zone 29 back to 16, giving 4 * 6 + 14 = 38 connections.
    for (int k = 0; k < 14; ++k)
        t.Connections.push_back(Link(16 + k, 16 + (k + 1) % 14, 10000));
    return t;
}

void BM_AnalyseLarge(benchmark::State& state) {
    const zw::TRmg t = EightSectors();
    for (auto _ : state) {
        zw::Analysis a = zw::AnalyseTemplate(t);
        benchmark::DoNotOptimize(a);
        // The run is marked failed unless the symmetry result holds exactly one entry and is
        // complete.
        if (a.balance.symmetry.size() != 1 || !a.balance.symmetryComplete)
            state.SkipWithError("the eight players were not found equivalent");
    }
    state.counters["zones"] = static_cast<double>(t.Zones.size());
    state.counters["connections"] = static_cast<double>(t.Connections.size());
}
BENCHMARK(BM_AnalyseLarge)->Unit(benchmark::kMillisecond);

void BM_AnalyseTypical(benchmark::State& state) {
    const zw::TRmg t = Typical();
    for (auto _ : state) {
        zw::Analysis a = zw::AnalyseTemplate(t);
        benchmark::DoNotOptimize(a);
    }
    state.counters["zones"] = static_cast<double>(t.Zones.size());
    state.counters["connections"] = static_cast<double>(t.Connections.size());
}
BENCHMARK(BM_AnalyseTypical)->Unit(benchmark::kMicrosecond);

// The longest the symmetry search runs: every player's start zone carries
// 200 squares of identical zones, whose mirror images the search has to
// choose one at a time; it gives up at its default limit.
zw::TRmg HangingSquares(int squares) {
    zw::TRmg t = zw::DefaultTemplate;
    t.PlayerCountIndex = 6;
    for (int p = 0; p < 8; ++p) {
        zw::TZone start = zw::DefaultZone;
        start.ZoneKind = 0;
        start.Owner = p + 1;
        start.TownMode = 1;
        t.Zones.push_back(start);
        const int s = static_cast<int>(t.Zones.size()) - 1;
        for (int k = 0; k < squares; ++k) {
            const int a = static_cast<int>(t.Zones.size());
            for (int i = 0; i < 4; ++i)
                t.Zones.push_back(zw::DefaultZone);
            // a is taken before the four corners are pushed, so it indexes the first corner, and
            // only that corner touches the start. With 200 squares this gives 801 zones and 1000
            // connections per player, 6408 zones in all, and no link between players.
            t.Connections.push_back(Link(s, a, 6000));
            for (int i = 0; i < 4; ++i)
                t.Connections.push_back(Link(a + i, a + (i + 1) % 4, 6000));
        }
    }
    return t;
}

void BM_SymmetryAtItsLimit(benchmark::State& state) {
    const zw::TRmg t = HangingSquares(200);
    const std::vector<int> players = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        zw::SymmetryResult r = zw::EquivalentPlayers(t, players);
        benchmark::DoNotOptimize(r);
        // A complete result means the search ended before its limit, which this case is built to
        // reach, so it is reported as an error.
        if (r.complete)
            state.SkipWithError("the search finished within its limit");
    }
    state.counters["zones"] = static_cast<double>(t.Zones.size());
}
BENCHMARK(BM_SymmetryAtItsLimit)->Unit(benchmark::kMillisecond);

}  // namespace
