// `zonewright-cli import TABLE --all DIR` on a table of the game's size:
// 53 templates with 646 zones in all, read, laid out and written as 53
// projects into a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <random>
#include <sstream>
#include <string>

#include "GeneratedTables.h"
#include "cli/Commands.h"
#include "project/FileIo.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

constexpr int kTemplates = 53;
constexpr int kZones = 646;

// Templates of 12 or 13 zones: start zones for 2 to 8 players, the rest
// treasure zones and junctions, each zone joined to the next around a ring
// and to one or two zones across it, with 1 to 3 passages of varied kinds.
std::string GameSizedTable() {
    std::mt19937 random(2024);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::string table = "Header\t\t\t\r\n";
    int zonesLeft = kZones;
    for (int k = 0; k < kTemplates; ++k) {
        const int zones = zonesLeft / (kTemplates - k);
        zonesLeft -= zones;
        TRmg t = DefaultTemplate;
        t.MinSize = pick(1, 4);
        t.MaxSize = pick(t.MinSize, 5);
        const int players = pick(2, 8);
        t.PlayerCountIndex = players - 2;
        for (int i = 0; i < zones; ++i) {
            TZone z = DefaultZone;
            z.ZoneKind = i < players ? 0 : pick(1, 2);
            z.Owner = i < players ? i + 1 : 0;
            z.Size = pick(5, 40);
            z.TownMode = pick(0, 3);
            z.PlayerCastles = pick(0, 2);
            z.NeutralTowns = pick(0, 2);
            for (auto& m : z.Mines)
                m = pick(0, 2);
            for (auto&& terrain : z.Terrains)
                terrain = pick(0, 1) == 1;
            z.MonsterStrength = pick(0, 3);
            for (auto& g : z.Treasure) {
                g.Low = pick(0, 10) * 500;
                g.High = g.Low + pick(1, 10) * 500;
                g.Density = pick(1, 12);
            }
            t.Zones.push_back(z);
        }
        auto join = [&](int a, int b) {
            TConnection c = DefaultConnection;
            c.ZoneA = a;
            c.ZoneB = b;
            c.PassageCount = pick(1, 3);
            for (auto& p : c.Passages) {
                p.PassageKind = pick(0, 2);
                p.GuardStrength = pick(0, 60) * 1000;
            }
            t.Connections.push_back(c);
        };
        for (int i = 0; i < zones; ++i)
            join(i, (i + 1) % zones);
        for (int i = 0; i < zones / 2; ++i)
            join(pick(0, zones - 1), pick(0, zones - 1));
        if (!CompileIntoTable(table, t, "Template " + std::to_string(k + 1)))
            std::abort();
    }
    return table;
}

struct Fixture {
    QTemporaryDir dir;
    QString table;
    Fixture() : table(dir.filePath("rmg.txt")) {
        if (!WriteWholeFile(table.toStdString(), GameSizedTable()))
            std::abort();
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

int RunImportAll(const QString& table, const QString& out, bool force) {
    std::ostringstream sink, err;
    QStringList args{"import", table, "--all", out};
    if (force)
        args << "--force";
    const int code = cli::RunCli(args, {sink, err});
    if (code != 0)
        std::fprintf(stderr, "%s", err.str().c_str());
    return code;
}

// New projects into an empty folder, as a first export of a pack.
void BM_ImportAllGameSizedTable(benchmark::State& state) {
    Fixture& f = Shared();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString out = f.dir.filePath(QString("out%1").arg(run++));
        state.ResumeTiming();
        if (RunImportAll(f.table, out, false) != 0)
            state.SkipWithError("import --all failed");
        state.PauseTiming();
        QDir(out).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportAllGameSizedTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same over projects that exist, with --force: each replaced file
// reaches the disk before it replaces the old one.
void BM_ImportAllReplacingWithForce(benchmark::State& state) {
    Fixture& f = Shared();
    const QString out = f.dir.filePath("replaced");
    if (RunImportAll(f.table, out, true) != 0)
        state.SkipWithError("import --all failed");
    for (auto _ : state)
        if (RunImportAll(f.table, out, true) != 0)
            state.SkipWithError("import --all failed");
}
BENCHMARK(BM_ImportAllReplacingWithForce)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The whole command on tables of 1,000 to 16,000 one-zone templates: the
// time per template must stay the same (within 2x). (The steps without the
// files, up to 200,000 templates, are in table_bench.)
void BM_ImportAllProgramPerTemplate(benchmark::State& state) {
    QTemporaryDir dir;
    const QString table = dir.filePath("many.txt");
    if (!WriteWholeFile(table.toStdString(), bench::TemplatesTable(static_cast<int>(state.range(0)), 1)))
        std::abort();
    int run = 0;
    for (auto _ : state) {
        const QString out = dir.filePath(QString("out%1").arg(run++));
        if (RunImportAll(table, out, false) != 0)
            state.SkipWithError("import --all failed");
        state.PauseTiming();
        QDir(out).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["s_per_template"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportAllProgramPerTemplate)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
