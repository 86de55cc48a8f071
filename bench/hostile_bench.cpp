// Hostile tables and projects: every case runs the steps of a command-line
// run (read the file, list, import or compile, write) in a forked child,
// whose time and peak resident memory (ru_maxrss from wait4) are reported.
// Targets: each case within 2 s, with a peak below 4 x the input (table
// bytes plus the unpacked project payload) + 64 MiB. The inputs are made by
// other children, so the measuring process never holds them and the
// children start small.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/Check.h"
#include "model/Limits.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

constexpr size_t kMiB = size_t{1} << 20;
constexpr double kSecondsTarget = 2.0;
constexpr double kFixedMiB = 64.0;

const std::string& Folder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/zw_hostile_XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

std::string PathOf(const std::string& name) { return Folder() + "/" + name; }

// Runs `make` in a child that writes its result to `path` (once per run).
void MakeFile(const std::string& path, const std::function<std::string()>& make)
{
    if (access(path.c_str(), F_OK) == 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(WriteWholeFile(path, make()).ok() ? 0 : 1);
    }
    waitpid(pid, nullptr, 0);
}

struct Outcome {
    bool ran = false;
    bool ok = false;  // what the work reports (for a refusal case: refused with a message)
    double seconds = 0;     // wall time of the work
    double cpuSeconds = 0;  // the child's user and system time, for a busy machine
    double peakMiB = 0;
};

Outcome InChild(const std::function<bool()>& work)
{
    Outcome out;
    int fds[2];
    if (pipe(fds) != 0)
        return out;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double result[2] = {ok ? 1.0 : 0.0, seconds};
        (void)!write(fds[1], result, sizeof result);
        _exit(0);
    }
    close(fds[1]);
    double result[2] = {0, 0};
    const bool got = read(fds[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.ran = got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    out.ok = result[0] != 0;
    out.seconds = result[1];
    out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return out;
}

void Report(benchmark::State& state, const Outcome& o, double inputMiB)
{
    const double limit = 4 * inputMiB + kFixedMiB;
    state.SetIterationTime(o.seconds);
    state.counters["cpu_s"] = o.cpuSeconds;
    state.counters["input_MiB"] = inputMiB;
    state.counters["peak_MiB"] = o.peakMiB;
    state.counters["limit_MiB"] = limit;
    state.counters["expected_result"] = o.ok ? 1 : 0;
    state.counters["within_target"] = o.ran && o.ok && o.seconds <= kSecondsTarget && o.peakMiB <= limit ? 1 : 0;
    if (!o.ran)
        state.SkipWithError("the child did not finish");
}

double FileMiB(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    return static_cast<double>(size) / kMiB;
}

// `zonewright-cli import`: load, list, import the first template. `refused`
// says whether the case expects a refusal with a message.
bool ImportFirst(const std::string& path, bool refused)
{
    const Result<std::string> table = LoadTable(path);
    if (!table)
        return false;
    const std::vector<TTemplateInside> list = ScanTemplates(*table);
    if (list.empty())
        return false;
    GraphLayout layout;
    ImportLosses losses;
    const Result<TRmg> t = ImportChosen(*table, list[0], layout, &losses);
    return refused ? !t && !t.error().empty() : t.ok();
}

std::string Row(std::initializer_list<std::pair<int, std::string>> cells)
{
    std::string row;
    int column = 0;
    for (const auto& [c, text] : cells) {
        row.append(static_cast<size_t>(c - column), '\t');
        column = c;
        row += text;
    }
    row.append(static_cast<size_t>(kTableColumns - 1 - column), '\t');
    return row + "\r\n";
}

const char* const kHeader = "header\t\t\t\r\n";

// One template of 300 zones whose passage rows list all 300 zones in
// column 76, about 20 MB: far more passage entries than may be imported.
std::string WideListsTable()
{
    std::string table = kHeader;
    table += Row({{0, "Wide"}, {1, "1"}, {2, "2"}, {3, "1"}});
    for (int z = 2; z <= 300; ++z)
        table += Row({{3, std::to_string(z)}});
    std::string list = "1";
    for (int z = 2; z <= 300; ++z)
        list += "," + std::to_string(z);
    for (int r = 0; table.size() < 20 * kMiB; ++r)
        table += Row({{76, list}, {77, std::to_string(r % 300 + 1)}, {78, "5000"}});
    return table;
}

// The same template with 480 such rows (144000 passages, 18000 connections
// of 8 passages, just under the caps) and filler rows of unused cells up to
// about 20 MB.
std::string WideListsUnderCapsTable()
{
    std::string table = kHeader;
    table += Row({{0, "Wide"}, {1, "1"}, {2, "2"}, {3, "1"}});
    for (int z = 2; z <= 300; ++z)
        table += Row({{3, std::to_string(z)}});
    std::string list = "1";
    for (int z = 2; z <= 300; ++z)
        list += "," + std::to_string(z);
    for (int r = 0; r < 480; ++r)
        table += Row({{76, list}, {77, std::to_string(r / 8 % 60 + 241)}, {78, "5000"}});
    const std::string filler = Row({{16, std::string(16000, 'f')}, {40, "x"}});
    while (table.size() < 20 * kMiB)
        table += filler;
    return table;
}

std::string CrOnlyTable()
{
    std::string table = std::string(kHeader) + "CR\t1\t2\t1\r\n";
    table.append(20 * kMiB, '\r');
    return table;
}

std::string CrLfRowsTable()
{
    std::string table = std::string(kHeader) + "Rows\t1\t2\t1\r\n";
    for (int r = 0; r < 1000000; ++r)
        table += "\r\n";
    return table;
}

// 20 MB of the smallest template lines a table can list.
std::string TinyTemplatesTable()
{
    std::string table = kHeader;
    while (table.size() < 20 * kMiB)
        table += "\t1\t1\t\r\n";
    return table;
}

// The largest project that may be read: 10000 zones and 20000 connections
// of 8 passages.
TRmg LargestTemplate()
{
    TRmg t = DefaultTemplate;
    t.Name = "Largest";
    t.PlayerCountIndex = 0;
    t.Zones.assign(static_cast<size_t>(kMaxTemplateZones), DefaultZone);
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        TZone& z = t.Zones[i];
        z.ZoneKind = i < 2 ? 0 : 1;
        z.Owner = i < 2 ? static_cast<int32_t>(i) + 1 : 0;
        z.Size = 10 + static_cast<int32_t>(i % 20);
        z.TownMode = static_cast<int32_t>(i % 4);
        z.Mines = {1, 1, 1, 1, 1, 1, 1};
        z.Treasure = {TTreasure{500, 3000, 10}, TTreasure{3000, 6000, 9}, TTreasure{10000, 15000, 5}};
    }
    TConnection c = DefaultConnection;
    c.PassageCount = kMaxPassages;
    for (int64_t i = 0; i < kMaxTemplateConnections; ++i) {
        c.ZoneA = static_cast<int32_t>(i % kMaxTemplateZones);
        c.ZoneB = static_cast<int32_t>((i * 7919 + 1) % kMaxTemplateZones);
        for (TPassage& p : c.Passages) {
            p.GuardStrength = 6000;
            p.AutoConditions = true;
        }
        t.Connections.push_back(c);
    }
    return t;
}

std::string LargestProject()
{
    Result<std::string> bytes = WriteProject(LargestTemplate());
    return bytes ? std::move(*bytes) : std::string();
}

double LargestPayloadMiB()
{
    const TRmg t = LargestTemplate();
    return static_cast<double>(2 + t.Name.size() + 44 + 8 + kZoneRecordSize * t.Zones.size() +
                               kConnectionRecordSize * t.Connections.size()) /
           kMiB;
}

// `zonewright-cli compile`: load and check the project, start the table from
// a header, replace by name, compile, write.
bool CompileLargest()
{
    Result<TRmg> project = LoadProjectFile(PathOf("largest.tpz"));
    if (!project || !chkerror(*project).ok)
        return false;
    TRmg t = std::move(*project);
    const Result<std::string> name = TableName(t.Name);
    Result<std::string> table = LoadTable(PathOf("header.txt"));
    if (!name || !table)
        return false;
    TemplateTableSession session;
    session.SetTable(std::move(*table));
    session.ReplaceByName(*name);
    return CompileIntoTable(session.TableText, t, *name).ok() &&
           WriteWholeFile(PathOf("largest-out.txt"), session.TableText).ok();
}

void MakeLargestFiles()
{
    MakeFile(PathOf("header.txt"), [] { return std::string(kHeader); });
    MakeFile(PathOf("largest.tpz"), LargestProject);
    MakeFile(PathOf("largest.txt"), [] {
        Result<TRmg> project = ReadProject(LargestProject());
        TRmg t = project ? std::move(*project) : TRmg{};
        std::string table = kHeader;
        (void)CompileIntoTable(table, t, "Largest");
        return table;
    });
}

void ImportCase(benchmark::State& state, const char* file, std::string (*make)(), bool refused)
{
    const std::string path = PathOf(file);
    MakeFile(path, make);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] { return ImportFirst(path, refused); });
    Report(state, o, FileMiB(path));
}

void BM_Hostile_Baseline(benchmark::State& state)
{
    Outcome o;
    for (auto _ : state)
        o = InChild([] { return true; });
    Report(state, o, 0);
}
BENCHMARK(BM_Hostile_Baseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportWideLists20MB(benchmark::State& state)
{
    ImportCase(state, "wide.txt", WideListsTable, true);
}
BENCHMARK(BM_Hostile_ImportWideLists20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportWideListsUnderCaps20MB(benchmark::State& state)
{
    ImportCase(state, "wide-under-caps.txt", WideListsUnderCapsTable, false);
}
BENCHMARK(BM_Hostile_ImportWideListsUnderCaps20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportCrOnly20MB(benchmark::State& state)
{
    ImportCase(state, "cr.txt", CrOnlyTable, false);
}
BENCHMARK(BM_Hostile_ImportCrOnly20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportMillionCrLfRows2MB(benchmark::State& state)
{
    ImportCase(state, "crlf.txt", CrLfRowsTable, false);
}
BENCHMARK(BM_Hostile_ImportMillionCrLfRows2MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ListTinyTemplates20MB(benchmark::State& state)
{
    const std::string path = PathOf("tiny.txt");
    MakeFile(path, TinyTemplatesTable);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            const Result<std::string> table = LoadTable(path);
            return table && ScanTemplates(*table).size() > 1000000;
        });
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_ListTinyTemplates20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_CompileLargestProject(benchmark::State& state)
{
    MakeLargestFiles();
    Outcome o;
    for (auto _ : state)
        o = InChild(CompileLargest);
    Report(state, o, FileMiB(PathOf("largest.tpz")) + LargestPayloadMiB() + FileMiB(PathOf("header.txt")));
    state.counters["table_out_MiB"] = FileMiB(PathOf("largest-out.txt"));
}
BENCHMARK(BM_Hostile_CompileLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportLargestTemplate(benchmark::State& state)
{
    MakeLargestFiles();
    const std::string path = PathOf("largest.txt");
    Outcome o;
    for (auto _ : state)
        o = InChild([&] { return ImportFirst(path, false); });
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_ImportLargestTemplate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A project whose payload nearly fills the 64 MiB cap: 2 zones and 284000
// connections, refused by its connection count once unpacked.
std::string PayloadCapProject()
{
    TRmg t = DefaultTemplate;
    t.Zones.assign(2, DefaultZone);
    TConnection c = DefaultConnection;
    c.ZoneB = 1;
    t.Connections.assign(284000, c);
    Result<std::string> bytes = WriteProject(t);
    return bytes ? std::move(*bytes) : std::string();
}

void BM_Hostile_RefuseProjectAtPayloadCap(benchmark::State& state)
{
    const std::string path = PathOf("payload-cap.tpz");
    MakeFile(path, PayloadCapProject);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            const Result<TRmg> r = LoadProjectFile(path);
            return !r && r.error().find("20000") != std::string::npos;
        });
    const double payloadMiB =
        (static_cast<double>(2 + DefaultTemplate.Name.size() + 44 + 8 + 2 * kZoneRecordSize) + 284000.0 * kConnectionRecordSize) / kMiB;
    Report(state, o, FileMiB(path) + payloadMiB);
}
BENCHMARK(BM_Hostile_RefuseProjectAtPayloadCap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The command-line tool built beside this program, run as it is: `sheet`
// and `render` need the tool's graphical application object, and the peak
// then includes what the tool itself costs.
std::string CliProgram()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "zonewright-cli";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "zonewright-cli";
}

// Runs the tool with `args` in a child (its output to /dev/null); ok when it
// exits with 0.
Outcome RunCli(const std::vector<std::string>& args)
{
    Outcome out;
    const std::string program = CliProgram();
    if (access(program.c_str(), X_OK) != 0)
        return out;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.ran = WIFEXITED(status) && WEXITSTATUS(status) != 127;
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return out;
}

// `zonewright-cli sheet` and `render` to SVG of the largest project: pages
// and pictures are written into the file as they are made.
void CliCase(benchmark::State& state, const std::vector<std::string>& args, const char* output)
{
    MakeLargestFiles();
    Outcome o;
    for (auto _ : state)
        o = RunCli(args);
    if (!o.ran) {
        state.SkipWithError(("cannot run " + CliProgram()).c_str());
        return;
    }
    Report(state, o, FileMiB(PathOf("largest.tpz")) + LargestPayloadMiB());
    state.counters["output_MiB"] = FileMiB(PathOf(output));
}

void BM_Hostile_SheetLargestProject(benchmark::State& state)
{
    CliCase(state, {"sheet", PathOf("largest.tpz"), PathOf("largest.html")}, "largest.html");
}
BENCHMARK(BM_Hostile_SheetLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_RenderSvgLargestProject(benchmark::State& state)
{
    CliCase(state, {"render", PathOf("largest.tpz"), PathOf("largest.svg"), "--fit"}, "largest.svg");
}
BENCHMARK(BM_Hostile_RenderSvgLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Removes the inputs when the program ends (the folder's name is made first,
// so it outlives this).
struct RemoveFolder {
    RemoveFolder() { Folder(); }
    ~RemoveFolder()
    {
        for (const char* f : {"wide.txt", "wide-under-caps.txt", "cr.txt", "crlf.txt", "tiny.txt", "header.txt",
                              "largest.tpz", "largest.txt", "largest-out.txt", "payload-cap.tpz", "largest.html",
                              "largest.svg"})
            std::remove(PathOf(f).c_str());
        rmdir(Folder().c_str());
    }
} removeFolder;

}  // namespace
