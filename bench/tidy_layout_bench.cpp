// The tidy layout against the import layout on every template of the real
// tables, and its time on generated templates.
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

fs::path DataDir()
{
    if (const char* dir = std::getenv("ZW_TEST_DATA_DIR"); dir && *dir)
        return dir;
    return zw::test::TestDataDir();
}

std::vector<fs::path> TablePaths()
{
    std::vector<fs::path> paths;
    std::error_code ec;
    if (!fs::is_directory(DataDir(), ec))
        return paths;
    for (const auto& e : fs::directory_iterator(DataDir(), ec))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

struct Totals {
    int Templates = 0;
    int64_t Crossings = 0;
    double MinDistance = -1;
    int64_t Violations = 0;  // templates with two zones closer than the placing rule allows
    double BoxArea = 0;
    double Milliseconds = 0;
    double SlowestMilliseconds = 0;

    void Add(const LayoutMeasures& m, double ms)
    {
        ++Templates;
        Crossings += m.Crossings;
        if (m.MinDistance >= 0 && (MinDistance < 0 || m.MinDistance < MinDistance))
            MinDistance = m.MinDistance;
        if (m.MinChebyshev >= 0 && m.MinChebyshev < 2)
            ++Violations;
        BoxArea += m.BoxArea;
        Milliseconds += ms;
        SlowestMilliseconds = std::max(SlowestMilliseconds, ms);
    }
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every template of every table: imported as the command-line import does
// (a fresh generator each time), measured, tidied, measured again.
void BM_TidyVersusImportOnRealTables(benchmark::State& state)
{
    const auto paths = TablePaths();
    if (paths.empty()) {
        state.SkipWithError(("no real template tables in " + DataDir().string()).c_str());
        return;
    }
    Totals imported, tidied;
    int kept = 0, pairs = 0;
    for (auto _ : state) {
        imported = tidied = {};
        kept = pairs = 0;
        for (const fs::path& path : paths) {
            const Result<std::string> table = LoadTable(path.string());
            if (!table)
                continue;
            for (const TTemplateInside& entry : ScanTemplates(*table)) {
                GraphLayout layout;
                auto start = std::chrono::steady_clock::now();
                const Result<TRmg> read = ImportChosen(*table, entry, layout);
                if (!read)
                    continue;
                const TRmg& t = *read;
                imported.Add(MeasureLayout(t), Since(start));
                TRmg tidy = t;
                start = std::chrono::steady_clock::now();
                if (!ApplyTidyLayout(tidy))
                    continue;
                tidied.Add(MeasureLayout(tidy), Since(start));
                const PairTally tally = StartPairsKeepingSides(t, tidy);
                kept += tally.Kept;
                pairs += tally.Total;
            }
        }
    }
    state.counters["templates"] = tidied.Templates;
    state.counters["crossings_import"] = static_cast<double>(imported.Crossings);
    state.counters["crossings_tidy"] = static_cast<double>(tidied.Crossings);
    state.counters["violations_tidy"] = static_cast<double>(tidied.Violations);
    state.counters["start_pairs_kept"] = kept;
    std::printf("\nTidy layout against import layout, %d templates of %zu tables in %s\n", tidied.Templates,
                paths.size(), DataDir().string().c_str());
    std::printf("  %-34s %12s %12s\n", "", "import", "tidy");
    std::printf("  %-34s %12lld %12lld\n", "connection crossings (total)", static_cast<long long>(imported.Crossings),
                static_cast<long long>(tidied.Crossings));
    std::printf("  %-34s %12.3f %12.3f\n", "smallest distance of two zones", imported.MinDistance, tidied.MinDistance);
    std::printf("  %-34s %12lld %12lld\n", "templates breaking the placing rule", static_cast<long long>(imported.Violations),
                static_cast<long long>(tidied.Violations));
    std::printf("  %-34s %12.0f %12.0f\n", "bounding box area (total)", imported.BoxArea, tidied.BoxArea);
    std::printf("  %-34s %12.1f %12.1f\n", "time, ms (total)", imported.Milliseconds, tidied.Milliseconds);
    std::printf("  %-34s %12.1f %12.1f\n", "time, ms (slowest template)", imported.SlowestMilliseconds,
                tidied.SlowestMilliseconds);
    std::printf("  start zone pairs keeping their sides: %d of %d\n\n", kept, pairs);
}
BENCHMARK(BM_TidyVersusImportOnRealTables)->Iterations(1)->Unit(benchmark::kMillisecond);

// A generated template of about n zones: eight players' regions of zones in
// a grid-like mesh (right and down neighbours, some diagonals), drawn by
// the import layout first.
TRmg Generated(int n)
{
    const int w = std::max(2, static_cast<int>(std::sqrt(n * 2.0)));
    const int h = std::max(1, n / w);
    TRmg t = DefaultTemplate;
    uint32_t s = 12345;
    auto chance = [&](double p) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0 < p;
    };
    for (int i = 0; i < w * h; ++i) {
        TZone z = DefaultZone;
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

void BM_TidyLayoutGenerated(benchmark::State& state)
{
    const TRmg t = Generated(static_cast<int>(state.range(0)));
    std::vector<GridPosition> p;
    for (auto _ : state) {
        p = TidyPositions(t);
        benchmark::DoNotOptimize(p.data());
    }
    TRmg tidy = t;
    for (size_t i = 0; i < p.size(); ++i) {
        tidy.Zones[i].GridX = p[i].X;
        tidy.Zones[i].GridY = p[i].Y;
    }
    const LayoutMeasures before = MeasureLayout(t), after = MeasureLayout(tidy);
    state.counters["zones"] = static_cast<double>(t.Zones.size());
    state.counters["crossings_import"] = static_cast<double>(before.Crossings);
    state.counters["crossings_tidy"] = static_cast<double>(after.Crossings);
    state.counters["min_chebyshev"] = static_cast<double>(after.MinChebyshev);
}
BENCHMARK(BM_TidyLayoutGenerated)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The hardest kind of the same size: 200 zones scattered at random, each
// joined to an earlier one, and 400 more connections between random pairs,
// so that no drawing comes near being free of crossings and the search
// runs until its work limit.
void BM_TidyLayoutRandomDense200(benchmark::State& state)
{
    TRmg t = DefaultTemplate;
    uint32_t s = 777;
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
        c.ZoneA = i > 0 ? below(static_cast<uint32_t>(i)) : 0;
        c.ZoneB = i;
        if (i > 0)
            t.Connections.push_back(c);
    }
    for (int k = 0; k < 400; ++k) {
        TConnection c = DefaultConnection;
        c.ZoneA = below(200);
        c.ZoneB = below(200);
        t.Connections.push_back(c);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TidyPositions(t).data());
}
BENCHMARK(BM_TidyLayoutRandomDense200)->Unit(benchmark::kMillisecond);

// The largest template accepted: a ring of zones with chords.
void BM_TidyLayoutAtTheLimit(benchmark::State& state)
{
    TRmg t = DefaultTemplate;
    const int n = kMaxTidyZones;
    t.Zones.assign(static_cast<size_t>(n), DefaultZone);
    for (int i = 0; i < n; ++i) {
        t.Zones[static_cast<size_t>(i)].GridX = (i % 50) * 3;
        t.Zones[static_cast<size_t>(i)].GridY = (i / 50) * 3;
        TConnection c = DefaultConnection;
        c.ZoneA = i;
        c.ZoneB = (i + 1) % n;
        t.Connections.push_back(c);
        if (i % 3 == 0) {
            c.ZoneB = (i * 7 + 11) % n;
            t.Connections.push_back(c);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TidyPositions(t).data());
}
BENCHMARK(BM_TidyLayoutAtTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
