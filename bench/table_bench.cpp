// Template table: scanning, importing with layout and compiling.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "GeneratedTables.h"
#include "analysis/Analyse.h"
#include "cli/Commands.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

// A table of about `bytes` bytes made of 60-zone templates.
std::string SyntheticTable(size_t bytes, int zones) {
    TRmg t = DefaultTemplate;
    for (int i = 0; i < zones; ++i) {
        TZone z = DefaultZone;
        t.Zones.push_back(z);
        if (i > 0) {
            TConnection c = DefaultConnection;
            c.ZoneA = i - 1;
            c.ZoneB = i;
            t.Connections.push_back(c);
        }
    }
    std::string table = "header\t\t\t\r\n";
    std::string one = "h\r\n";
    (void)CompileIntoTable(one, t, "Synthetic");
    one.erase(0, 3);
    table.reserve(bytes + one.size());
    while (table.size() < bytes)
        table += one;
    return table;
}

const std::string& Table64() {
    static const std::string table = SyntheticTable(64u << 20, 60);
    return table;
}

void BM_ScanTemplates64MiB(benchmark::State& state) {
    const std::string& table = Table64();
    size_t found = 0;
    for (auto _ : state) {
        found = ScanTemplates(table).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * table.size()));
    state.counters["templates"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanTemplates64MiB)->Unit(benchmark::kMillisecond);

void BM_MemchrLineCount64MiB(benchmark::State& state) {
    const std::string& table = Table64();
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = table.data();
        const char* end = p + table.size();
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
            ++lines;
            ++p;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * table.size()));
}
BENCHMARK(BM_MemchrLineCount64MiB)->Unit(benchmark::kMillisecond);

// Import with layout of a template of n zones: a ring with chords, so
// zones have two to four neighbours.
void BM_ImportWithLayout(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TRmg t = DefaultTemplate;
    t.Zones.assign(static_cast<size_t>(n), DefaultZone);
    for (int i = 0; i < n; ++i) {
        TConnection c = DefaultConnection;
        c.ZoneA = i;
        c.ZoneB = (i + 1) % n;
        t.Connections.push_back(c);
        if (i % 3 == 0) {
            c.ZoneB = (i + n / 2) % n;
            if (c.ZoneB != i)
                t.Connections.push_back(c);
        }
    }
    std::string table = "h\r\n";
    (void)CompileIntoTable(table, t, "Big");
    const auto list = ScanTemplates(table);
    for (auto _ : state) {
        GraphLayout layout;  // the first import of a run
        const Result<TRmg> back = ImportChosen(table, list.at(0), layout);
        benchmark::DoNotOptimize(back->Zones.data());
    }
}
BENCHMARK(BM_ImportWithLayout)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

// The steps of `lint` without the symmetry search: list, import each
// template with a fresh layout and one count of the table's lines, analyse.
size_t LintSteps(const std::string& table) {
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    TableLines lines(table);
    AnalysisOptions options;
    options.symmetry.maxWork = 0;
    size_t findings = 0;
    for (const TTemplateInside& entry : list) {
        GraphLayout layout;
        const Result<TRmg> t = ImportChosen(lines, entry, layout, &options.importLosses);
        if (t)
            findings += Analyse(*t, options).size();
    }
    return findings;
}

// The steps of `import --all` without the files: list, import each template
// with the run's layout, encode the project.
size_t ImportAllSteps(const std::string& table) {
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    TableLines lines(table);
    GraphLayout layout;
    ImportLosses losses;
    size_t bytes = 0;
    for (const TTemplateInside& entry : list) {
        const Result<TRmg> t = ImportChosen(lines, entry, layout, &losses);
        const Result<std::string> project = t ? WriteProject(*t) : Result<std::string>(Fail("import"));
        bytes += project ? project->size() : 0;
    }
    return bytes;
}

// Time per template must stay the same (within 2x) from 1,000 to 200,000
// one-zone templates (200,000 are about 20 MB).
void PerTemplate(benchmark::State& state, const std::string& table, size_t (*steps)(const std::string&)) {
    for (auto _ : state)
        benchmark::DoNotOptimize(steps(table));
    state.counters["table_MiB"] = static_cast<double>(table.size()) / (1 << 20);
    state.counters["s_per_template"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LintStepsPerTemplate(benchmark::State& state) {
    PerTemplate(state, bench::TemplatesTable(static_cast<int>(state.range(0)), 1), LintSteps);
}
BENCHMARK(BM_LintStepsPerTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ImportAllStepsPerTemplate(benchmark::State& state) {
    PerTemplate(state, bench::TemplatesTable(static_cast<int>(state.range(0)), 1), ImportAllSteps);
}
BENCHMARK(BM_ImportAllStepsPerTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// `zonewright-cli lint` of tables of ten-zone templates, symmetry search and
// output included.
void BM_LintProgramTenZoneTemplates(benchmark::State& state) {
    const std::string path = "/tmp/zw_bench_lint_" + std::to_string(getpid()) + ".txt";
    const std::string table = bench::TemplatesTable(static_cast<int>(state.range(0)), 10);
    (void)WriteWholeFile(path, table);
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = cli::RunCli({"lint", QString::fromStdString(path)}, {out, err});
        if (code == 3)
            state.SkipWithError("lint could not read the table");
    }
    std::remove(path.c_str());
    state.counters["table_MiB"] = static_cast<double>(table.size()) / (1 << 20);
    state.counters["s_per_template"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LintProgramTenZoneTemplates)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Reads a "Name:   N kB" line of /proc/self/status.
long StatusKiB(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t len = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, len) == 0 && line[len] == ':')
            value = std::atol(line + len + 1);
    std::fclose(f);
    return value;
}

// Peak memory of compiling into a 64 MiB table file (load, replace by name,
// compile, write), measured in a forked child: its peak resident size is
// reset through /proc/self/clear_refs, and the peak (VmHWM) after the work
// minus the resident size (VmRSS) before it is compared with the table's
// size.
void BM_CompileInto64MiBPeakMemory(benchmark::State& state) {
    const std::string path = "/tmp/zw_bench_table_" + std::to_string(getpid()) + ".txt";
    (void)WriteWholeFile(path, Table64());
    const double tableMiB = static_cast<double>(Table64().size()) / (1 << 20);
    double ratio = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
                std::fputs("5", f);
                std::fclose(f);
            }
            const long before = StatusKiB("VmRSS");
            Result<std::string> table = LoadTable(path);
            bool ok = table.ok();
            TemplateTableSession session;
            session.SetTable(ok ? std::move(*table) : std::string());
            session.ReplaceByName("Synthetic");
            TRmg t = DefaultTemplate;
            t.Zones.assign(60, DefaultZone);
            ok = ok && CompileIntoTable(session.TableText, t, "Synthetic").ok();
            ok = ok && WriteWholeFile(path + ".out", session.TableText).ok();
            const long delta = ok ? StatusKiB("VmHWM") - before : -1;  // KiB
            (void)!write(fds[1], &delta, sizeof delta);
            _exit(0);
        }
        close(fds[1]);
        long delta = -1;
        (void)!read(fds[0], &delta, sizeof delta);
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        ratio = static_cast<double>(delta) / 1024.0 / tableMiB;
    }
    state.counters["peak_over_table"] = ratio;
    std::remove(path.c_str());
    std::remove((path + ".out").c_str());
}
BENCHMARK(BM_CompileInto64MiBPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
