// The tidy layout against the import layout on every template of the real
// tables, and its time and measures on generated templates, up to hostile
// ones at the size limits. Each printed table names the build type.
//
// The real tables are read from $ZW_TEST_DATA_DIR, or from the folder the
// build was configured with (ZW_TEST_DATA_DIR, by default
// ../shared/data/rmg beside the source tree); without them that benchmark
// is skipped with a message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "layout/LayoutMeasures.h"
#include "layout/TidyLayout.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"
#include "table/Layout.h"
#include "table/TableFile.h"

using namespace zw;
namespace fs = std::filesystem;

namespace {

// Returns the value of ZW_TEST_DATA_DIR when it is set and not empty. An empty value falls back to
// the folder that TestDataDir gives, like an unset one.
fs::path DataDir() {
    if (const char* dir = std::getenv("ZW_TEST_DATA_DIR"); dir && *dir)
        return dir;
    return zw::test::TestDataDir();
}

// Lists the regular .txt files that sit directly in the data folder. A missing folder gives an
// empty list because the error_code overloads are used, and the real-tables benchmark turns that
// empty list into a skip.
std::vector<fs::path> TablePaths() {
    std::vector<fs::path> paths;
    std::error_code ec;
    if (!fs::is_directory(DataDir(), ec))
        return paths;
    for (const auto& e : fs::directory_iterator(DataDir(), ec))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            paths.push_back(e.path());
    // Sorting by path makes the tables, and so the names of planar templates with crossings, come
    // out in the same order on every run whatever order the directory gives.
    std::sort(paths.begin(), paths.end());
    return paths;
}

#ifndef ZW_BUILD_TYPE
// This fallback gives every printed table a build type string even when the build defines none.
#define ZW_BUILD_TYPE "unknown"
#endif

// Running sums over the templates of one layout. Add is called once per template, so every field
// is a total, a count or an extreme over all calls since the last reset.
struct Totals {
    int Templates = 0;
    int64_t Connections = 0;
    int64_t Crossings = 0;
    int64_t PlanarCrossings = 0;     // in templates whose graph is planar
    int64_t NonPlanarCrossings = 0;  // in the others
    int PlanarTemplates = 0;
    int PlanarWithCrossings = 0;
    int64_t PhantomLinks = 0;
    int64_t ShortLines = 0;
    // A value of -1 means no distance has been seen yet. The first non-negative measure replaces
    // it, and after that only smaller ones do.
    double MinDistance = -1;
    int64_t Violations = 0;  // templates with two zones closer than the placing rule allows
    double BoxArea = 0;
    double Milliseconds = 0;
    double SlowestMilliseconds = 0;

    // Only connections between two different zones are counted. For connections 0-1, 1-1 and 1-2
    // it adds 2.
    void Add(const TRmg& t, const LayoutMeasures& m, bool planar, double ms) {
        ++Templates;
        for (const TConnection& c : t.Connections)
            Connections += c.ZoneA != c.ZoneB ? 1 : 0;
        Crossings += m.Crossings;
        (planar ? PlanarCrossings : NonPlanarCrossings) += m.Crossings;
        PlanarTemplates += planar ? 1 : 0;
        PlanarWithCrossings += planar && m.Crossings > 0 ? 1 : 0;
        PhantomLinks += m.PhantomLinks;
        ShortLines += m.ShortLines;
        // A negative measure carries no distance, so it neither sets nor lowers the minimum.
        if (m.MinDistance >= 0 && (MinDistance < 0 || m.MinDistance < MinDistance))
            MinDistance = m.MinDistance;
        // A template counts as a violation when its smallest measure is below 2. A measure of 1 is
        // counted, a measure of 2 is not, and a negative one is ignored.
        if (m.MinChebyshev >= 0 && m.MinChebyshev < 2)
            ++Violations;
        BoxArea += m.BoxArea;
        Milliseconds += ms;
        SlowestMilliseconds = std::max(SlowestMilliseconds, ms);
    }
};

// Wall time in milliseconds on the steady clock, so a change of the system clock cannot skew it.
double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of the whole process in milliseconds. For example, 2 s and 500,000,000 ns give 2500 ms.
double CpuMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The measures of one laid out template, on one line.
void PrintMeasures(const char* name, const TRmg& before, const TRmg& after, double cpuMs) {
    // Both layouts are measured, but only the crossings of the import layout are printed next to
    // the tidy one.
    const LayoutMeasures a = MeasureLayout(before), m = MeasureLayout(after);
    std::printf(
        "  %-28s %5zu zones %6zu connections, %s; crossings %lld (import %lld), phantom links %lld, "
        "short lines %lld, placing rule %s, %.1f ms CPU [%s]\n",
        name, after.Zones.size(), after.Connections.size(), IsPlanarTemplate(after) ? "planar" : "not planar",
        static_cast<long long>(m.Crossings), static_cast<long long>(a.Crossings),
        static_cast<long long>(m.PhantomLinks), static_cast<long long>(m.ShortLines),
        m.MinChebyshev < 0 || m.MinChebyshev >= 2 ? "kept" : "BROKEN", cpuMs, ZW_BUILD_TYPE);
}

// Every template of every table: imported as the command-line import does
// (a fresh generator each time), measured, tidied, measured again.
void BM_TidyVersusImportOnRealTables(benchmark::State& state) {
    // The list is taken once, before the state loop, and the same paths serve every iteration.
    const auto paths = TablePaths();
    if (paths.empty()) {
        // Returning before the state loop means no iteration runs, and the message names the
        // folder that was searched.
        state.SkipWithError(("no real template tables in " + DataDir().string()).c_str());
        return;
    }
    Totals imported, tidied;
    int kept = 0, pairs = 0;
    std::vector<std::string> planarCrossed;
    for (auto _ : state) {
        // The totals are reset at the start of each iteration, so the counters and the printed
        // table describe one full pass over the tables.
        imported = tidied = {};
        kept = pairs = 0;
        planarCrossed.clear();
        for (const fs::path& path : paths) {
            const Result<std::string> table = LoadTable(path.string());
            // A table that fails to load is skipped without a message, so the counts cover only
            // the tables that loaded.
            if (!table)
                continue;
            for (const TTemplateInside& entry : ScanTemplates(*table)) {
                // A fresh GraphLayout for each template, as the command-line import uses.
                GraphLayout layout;
                // The import timer starts before ImportChosen, so the import column's time
                // includes reading the template.
                auto start = std::chrono::steady_clock::now();
                const Result<TRmg> read = ImportChosen(*table, entry, layout);
                if (!read)
                    continue;
                const TRmg& t = *read;
                // The planarity is computed once from the imported template and passed to both Add
                // calls.
                const bool planar = IsPlanarTemplate(t);
                imported.Add(t, MeasureLayout(t), planar, Since(start));
                // Tidying works on a copy, because the imported positions are still needed to
                // tally the start zone pairs.
                TRmg tidy = t;
                start = std::chrono::steady_clock::now();
                // A template the tidy layout refuses is already in the import totals but not in
                // the tidy ones. The two columns can then cover different numbers of templates.
                if (!ApplyTidyLayout(tidy))
                    continue;
                const double ms = Since(start);
                const LayoutMeasures m = MeasureLayout(tidy);
                tidied.Add(tidy, m, planar, ms);
                // Each entry reads like "table Name (3)": the table's file stem, the template name
                // and the tidy crossing count.
                if (planar && m.Crossings > 0)
                    planarCrossed.push_back(path.stem().string() + " " + t.Name + " (" + std::to_string(m.Crossings) +
                                            ")");
                // Compares the imported and the tidy positions of the start zone pairs, adding
                // kept pairs and all pairs over every template.
                const PairTally tally = StartPairsKeepingSides(t, tidy);
                kept += tally.Kept;
                pairs += tally.Total;
            }
        }
    }
    // The counters are written after the loop, from the values of the last iteration.
    state.counters["templates"] = tidied.Templates;
    state.counters["crossings_import"] = static_cast<double>(imported.Crossings);
    state.counters["crossings_tidy"] = static_cast<double>(tidied.Crossings);
    state.counters["violations_tidy"] = static_cast<double>(tidied.Violations);
    state.counters["phantom_links_tidy"] = static_cast<double>(tidied.PhantomLinks);
    state.counters["short_lines_tidy"] = static_cast<double>(tidied.ShortLines);
    state.counters["start_pairs_kept"] = kept;
    std::printf("\nTidy layout against import layout, %d templates (%d planar) of %zu tables in %s, %s build\n",
                tidied.Templates, tidied.PlanarTemplates, paths.size(), DataDir().string().c_str(), ZW_BUILD_TYPE);
    std::printf("  %-38s %12s %12s\n", "", "import", "tidy");
    std::printf("  %-38s %12lld %12lld\n", "connection crossings (total)", static_cast<long long>(imported.Crossings),
                static_cast<long long>(tidied.Crossings));
    std::printf("  %-38s %12lld %12lld\n", "  in planar templates", static_cast<long long>(imported.PlanarCrossings),
                static_cast<long long>(tidied.PlanarCrossings));
    std::printf("  %-38s %12lld %12lld\n", "  in non-planar templates",
                static_cast<long long>(imported.NonPlanarCrossings), static_cast<long long>(tidied.NonPlanarCrossings));
    std::printf("  %-38s %12d %12d\n", "planar templates with crossings", imported.PlanarWithCrossings,
                tidied.PlanarWithCrossings);
    std::printf("  %-38s %12lld %12lld\n", "phantom links (line over another zone)",
                static_cast<long long>(imported.PhantomLinks), static_cast<long long>(tidied.PhantomLinks));
    std::printf("  %-38s %12lld %12lld\n", "short lines (< 1 grid unit visible)",
                static_cast<long long>(imported.ShortLines), static_cast<long long>(tidied.ShortLines));
    std::printf("  %-38s %12lld %12lld\n", "connections (self-connections aside)",
                static_cast<long long>(imported.Connections), static_cast<long long>(tidied.Connections));
    std::printf("  %-38s %12.3f %12.3f\n", "smallest distance of two zones", imported.MinDistance, tidied.MinDistance);
    std::printf("  %-38s %12lld %12lld\n", "templates breaking the placing rule",
                static_cast<long long>(imported.Violations), static_cast<long long>(tidied.Violations));
    std::printf("  %-38s %12.0f %12.0f\n", "bounding box area (total)", imported.BoxArea, tidied.BoxArea);
    std::printf("  %-38s %12.1f %12.1f\n", "time, ms (total)", imported.Milliseconds, tidied.Milliseconds);
    std::printf("  %-38s %12.1f %12.1f\n", "time, ms (slowest template)", imported.SlowestMilliseconds,
                tidied.SlowestMilliseconds);
    std::printf("  start zone pairs keeping their sides: %d of %d\n", kept, pairs);
    for (const std::string& name : planarCrossed)
        std::printf("  planar template drawn with crossings: %s\n", name.c_str());
    std::printf("\n");
}
// A single iteration: one pass over every table gives all the printed numbers.
BENCHMARK(BM_TidyVersusImportOnRealTables)->Iterations(1)->Unit(benchmark::kMillisecond);

// A generated template of about n zones: eight players' regions of zones in
// a grid-like mesh (right and down neighbours, some diagonals), drawn by
// the import layout first.
TRmg Generated(int n) {
    // The width is about the square root of 2n, and the height is n divided by the width, rounded
    // down. For n = 100 that gives w = 14 and h = 7, so 98 zones; for n = 50 it gives 10 by 5,
    // exactly 50 zones.
    const int w = std::max(2, static_cast<int>(std::sqrt(n * 2.0)));
    const int h = std::max(1, n / w);
    TRmg t = DefaultTemplate;
    // A fixed seed makes each size build the same template on every run.
    uint32_t s = 12345;
    auto chance = [&](double p) {
        // A linear congruential step. The top 24 bits divided by 2^24 give a value in [0, 1),
        // which is compared with p.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0 < p;
    };
    for (int i = 0; i < w * h; ++i) {
        TZone z = DefaultZone;
        // Every (w*h/8 + 1)th zone is of kind 0 and owned by one of eight players in turn, and the
        // rest are kind 1 with owner 0. For 98 zones the step is 13, so zones 0, 13, …, 91 get
        // owners 1 to 8.
        z.ZoneKind = i % (w * h / 8 + 1) == 0 ? 0 : 1;
        z.Owner = z.ZoneKind == 0 ? 1 + i / (w * h / 8 + 1) : 0;
        t.Zones.push_back(z);
    }
    auto join = [&](int a, int b) {
        TConnection c = DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        t.Connections.push_back(c);
    };
    // The calls to chance happen in a fixed order: right, then down, then the diagonal, for each
    // cell. The edges therefore depend only on the seed and the grid size.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (x + 1 < w && chance(0.8))
                join(i, i + 1);
            if (y + 1 < h && chance(0.8))
                join(i, i + w);
            if (x + 1 < w && y + 1 < h && chance(0.15))
                join(i, i + w + 1);
        }
    GraphLayout layout;
    // The import layout is given the mesh's links and a minimum distance of 3 before LayoutGraph
    // runs. Its node positions, rounded with NearestEven, become the starting grid.
    layout.InitGraph(w * h);
    for (const TConnection& c : t.Connections)
        layout.SetLink(c.ZoneA, c.ZoneB, true);
    layout.MinDistance = 3.0;
    layout.LayoutGraph();
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        t.Zones[i].GridX = static_cast<int32_t>(NearestEven(layout.Nodes[i].X));
        t.Zones[i].GridY = static_cast<int32_t>(NearestEven(layout.Nodes[i].Y));
    }
    return t;
}

// Lays `t` out once per iteration, on the process's CPU clock, and prints
// the measures of the result.
void LayOut(benchmark::State& state, const char* name, const TRmg& t) {
    // The positions of the last iteration are kept, so the loop's result is the one measured
    // afterwards.
    std::vector<GridPosition> p;
    double cpu = 0;
    int runs = 0;
    for (auto _ : state) {
        // The process CPU clock is read around each run. The sum divided by the number of runs
        // gives the average that is printed.
        const double start = CpuMilliseconds();
        p = TidyPositions(t);
        cpu += CpuMilliseconds() - start;
        ++runs;
        // DoNotOptimize keeps the call's result from being discarded as unused.
        benchmark::DoNotOptimize(p.data());
    }
    TRmg tidy = t;
    // Positions are indexed like the zones and are written into a copy, so the template that was
    // passed in stays the import layout for comparison.
    for (size_t i = 0; i < p.size(); ++i) {
        tidy.Zones[i].GridX = p[i].X;
        tidy.Zones[i].GridY = p[i].Y;
    }
    const LayoutMeasures before = MeasureLayout(t), after = MeasureLayout(tidy);
    state.counters["zones"] = static_cast<double>(t.Zones.size());
    state.counters["crossings_import"] = static_cast<double>(before.Crossings);
    state.counters["crossings_tidy"] = static_cast<double>(after.Crossings);
    state.counters["phantom_links"] = static_cast<double>(after.PhantomLinks);
    state.counters["short_lines"] = static_cast<double>(after.ShortLines);
    state.counters["min_chebyshev"] = static_cast<double>(after.MinChebyshev);
    // When no run took place, the printed CPU time is 0 instead of a division by zero.
    PrintMeasures(name, t, tidy, runs > 0 ? cpu / runs : 0.0);
}

void BM_TidyLayoutGenerated(benchmark::State& state) {
    // The benchmark's argument serves both as the requested zone count and in the printed name.
    const std::string name = "mesh of " + std::to_string(state.range(0));
    LayOut(state, name.c_str(), Generated(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TidyLayoutGenerated)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The hardest kind of the same size: 200 zones scattered at random, each
// joined to an earlier one, and 400 more connections between random pairs,
// so that no drawing comes near being free of crossings and the search
// runs until its work limit.
void BM_TidyLayoutRandomDense200(benchmark::State& state) {
    TRmg t = DefaultTemplate;
    uint32_t s = 777;
    // Maps the 32-bit state into [0, n) by taking the high half of the product. For example, s =
    // 2^31 and n = 40 give 20.
    auto below = [&](uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int32_t>((static_cast<uint64_t>(s) * n) >> 32);
    };
    for (int i = 0; i < 200; ++i) {
        TZone z = DefaultZone;
        z.GridX = below(40);
        z.GridY = below(40);
        t.Zones.push_back(z);
        TConnection c = DefaultConnection;
        // Each zone after the first is joined to a random earlier zone, so these 199 connections
        // form a tree over all 200 zones. The connection built for zone 0 is not added.
        c.ZoneA = i > 0 ? below(static_cast<uint32_t>(i)) : 0;
        c.ZoneB = i;
        if (i > 0)
            t.Connections.push_back(c);
    }
    // The ends are drawn independently, so these 400 connections may repeat a pair or join a zone
    // to itself.
    for (int k = 0; k < 400; ++k) {
        TConnection c = DefaultConnection;
        c.ZoneA = below(200);
        c.ZoneB = below(200);
        t.Connections.push_back(c);
    }
    LayOut(state, "random dense 200", t);
}
BENCHMARK(BM_TidyLayoutRandomDense200)->Unit(benchmark::kMillisecond);

// The largest template accepted: a ring of zones with chords.
void BM_TidyLayoutAtTheLimit(benchmark::State& state) {
    TRmg t = DefaultTemplate;
    // The size is taken from kMaxTidyZones, so this benchmark follows that limit.
    const int n = kMaxTidyZones;
    t.Zones.assign(static_cast<size_t>(n), DefaultZone);
    for (int i = 0; i < n; ++i) {
        // Starting positions fill rows of 50 zones, 3 grid units apart.
        t.Zones[static_cast<size_t>(i)].GridX = (i % 50) * 3;
        t.Zones[static_cast<size_t>(i)].GridY = (i / 50) * 3;
        TConnection c = DefaultConnection;
        c.ZoneA = i;
        // The modulo closes the ring, joining the last zone back to zone 0.
        c.ZoneB = (i + 1) % n;
        t.Connections.push_back(c);
        // Every third zone also gets a chord to zone (7i + 11) mod n. For example, zone 3 is
        // joined to zone 32.
        if (i % 3 == 0) {
            c.ZoneB = (i * 7 + 11) % n;
            t.Connections.push_back(c);
        }
    }
    LayOut(state, "ring with chords at the limit", t);
}
BENCHMARK(BM_TidyLayoutAtTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

// Hostile, within the limits: 2,000 zones, of them a near-clique of 201
// zones, a path of 1,000 and 799 zones without connections, all scattered
// at random; 19,988 connections. The layout must end within 5 s of CPU.
void BM_TidyLayoutHostileAtTheLimits(benchmark::State& state) {
    TRmg t = DefaultTemplate;
    uint32_t s = 4242;
    auto below = [&](uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int32_t>((static_cast<uint64_t>(s) * n) >> 32);
    };
    // All zones are scattered over a 120 by 120 area, so many start on the same or neighbouring
    // nodes.
    for (int i = 0; i < kMaxTidyZones; ++i) {
        TZone z = DefaultZone;
        z.GridX = below(120);
        z.GridY = below(120);
        t.Zones.push_back(z);
    }
    auto join = [&](int a, int b) {
        TConnection c = DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        t.Connections.push_back(c);
    };
    // The near-clique joins zones 0 to 200 pairwise, except pairs whose index sum is a multiple of
    // 18, such as 0–18 or 5–13.
    for (int i = 0; i < 201; ++i)
        for (int j = i + 1; j < 201; ++j)
            if ((i + j) % 18 != 0)
                join(i, j);
    // The path runs from zone 201 to zone 1200, giving 999 connections. Zones from 1201 up have no
    // connections.
    for (int i = 201; i + 1 < 1201; ++i)
        join(i, i + 1);
    LayOut(state, "hostile 2,000 zones", t);
}
BENCHMARK(BM_TidyLayoutHostileAtTheLimits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
