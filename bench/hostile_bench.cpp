// Hostile tables and projects: every case runs the steps of a command-line
// run (read the file, list, import or compile, write) in a forked child,
// whose time and peak resident memory (ru_maxrss from wait4) are reported.
// Targets: each case within 2 s, with a peak below 4 x the input (table
// bytes plus the unpacked project payload) + 64 MiB. The inputs are made by
// other children, so the measuring process never holds them and the
// children start small.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "cli/Commands.h"
#include "model/Check.h"
#include "model/Limits.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

// Removes files and folders with everything in them, as far as it can.
void RemoveAll(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

}  // namespace

namespace {

constexpr size_t kMiB = size_t{1} << 20;
constexpr double kSecondsTarget = 2.0;
constexpr double kFixedMiB = 64.0;

const std::string& Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/zw_hostile_XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

std::string PathOf(const std::string& name) { return Folder() + "/" + name; }

// Runs `make` in a child that writes its result to `path` (once per run).
void MakeFile(const std::string& path, const std::function<std::string()>& make) {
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
    bool ok = false;        // what the work reports (for a refusal case: refused with a message)
    double seconds = 0;     // wall time of the work
    double cpuSeconds = 0;  // the child's user and system time, for a busy machine
    double peakMiB = 0;
};

Outcome InChild(const std::function<bool()>& work) {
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
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return out;
}

// The command-line program beside this one, run as a child with its output
// in a file: `ok` when it exits with `code` and its error output holds
// `errPart` in one line. `limitData` (bytes, 0 for none) caps the child's
// data segment, as a machine short of memory would.
Outcome InProgram(const std::vector<std::string>& args, int code, const std::string& errPart, rlim_t limitData = 0) {
    Outcome out;
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string program = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
    program = program.substr(0, program.rfind('/') + 1) + "zonewright-cli";
    if (access(program.c_str(), X_OK) != 0)
        return out;
    const std::string errPath = PathOf("program-stderr.txt");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devNull, 1);
        dup2(err, 2);
        if (limitData > 0) {
            const rlimit limit{limitData, limitData};
            setrlimit(RLIMIT_DATA, &limit);
        }
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copies = args;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.ran = WIFEXITED(status) && WEXITSTATUS(status) != 127;
    std::string err;
    if (FILE* f = std::fopen(errPath.c_str(), "rb")) {
        char buffer[1 << 16];
        const size_t got = std::fread(buffer, 1, sizeof buffer, f);
        err.assign(buffer, got);
        std::fclose(f);
    }
    size_t lines = 0;
    for (const char c : err)
        lines += c == '\n';
    out.ok = out.ran && WEXITSTATUS(status) == code && lines == 1 && err.find(errPart) != std::string::npos;
    out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::remove(errPath.c_str());
    return out;
}

void Report(benchmark::State& state, const Outcome& o, double inputMiB) {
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

double FileMiB(const std::string& path) {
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
bool ImportFirst(const std::string& path, bool refused) {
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

std::string Row(std::initializer_list<std::pair<int, std::string>> cells) {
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
std::string WideListsTable() {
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
std::string WideListsUnderCapsTable() {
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

std::string CrOnlyTable() {
    std::string table = std::string(kHeader) + "CR\t1\t2\t1\r\n";
    table.append(20 * kMiB, '\r');
    return table;
}

std::string CrLfRowsTable() {
    std::string table = std::string(kHeader) + "Rows\t1\t2\t1\r\n";
    for (int r = 0; r < 1000000; ++r)
        table += "\r\n";
    return table;
}

// 20 MB of the smallest template lines a table can list.
std::string TinyTemplatesTable() {
    std::string table = kHeader;
    while (table.size() < 20 * kMiB)
        table += "\t1\t1\t\r\n";
    return table;
}

// The largest project that may be read: 10000 zones and 20000 connections
// of 8 passages.
TRmg LargestTemplate() {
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

std::string LargestProject() {
    Result<std::string> bytes = WriteProject(LargestTemplate());
    return bytes ? std::move(*bytes) : std::string();
}

double LargestPayloadMiB() {
    const TRmg t = LargestTemplate();
    return static_cast<double>(2 + t.Name.size() + 44 + 8 + kZoneRecordSize * t.Zones.size() +
                               kConnectionRecordSize * t.Connections.size()) /
           kMiB;
}

// `zonewright-cli compile`: load and check the project, start the table from
// a header, replace by name, compile, write.
bool CompileLargest() {
    Result<TRmg> project = LoadProjectFile(PathOf("largest.tpz"));
    if (!project || !chkerror(*project).ok())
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

void MakeLargestFiles() {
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

void ImportCase(benchmark::State& state, const char* file, std::string (*make)(), bool refused) {
    const std::string path = PathOf(file);
    MakeFile(path, make);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] { return ImportFirst(path, refused); });
    Report(state, o, FileMiB(path));
}

void BM_Hostile_Baseline(benchmark::State& state) {
    Outcome o;
    for (auto _ : state)
        o = InChild([] { return true; });
    Report(state, o, 0);
}
BENCHMARK(BM_Hostile_Baseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportWideLists20MB(benchmark::State& state) { ImportCase(state, "wide.txt", WideListsTable, true); }
BENCHMARK(BM_Hostile_ImportWideLists20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportWideListsUnderCaps20MB(benchmark::State& state) {
    ImportCase(state, "wide-under-caps.txt", WideListsUnderCapsTable, false);
}
BENCHMARK(BM_Hostile_ImportWideListsUnderCaps20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportCrOnly20MB(benchmark::State& state) { ImportCase(state, "cr.txt", CrOnlyTable, false); }
BENCHMARK(BM_Hostile_ImportCrOnly20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportMillionCrLfRows2MB(benchmark::State& state) {
    ImportCase(state, "crlf.txt", CrLfRowsTable, false);
}
BENCHMARK(BM_Hostile_ImportMillionCrLfRows2MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ListTinyTemplates20MB(benchmark::State& state) {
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

void BM_Hostile_CompileLargestProject(benchmark::State& state) {
    MakeLargestFiles();
    Outcome o;
    for (auto _ : state)
        o = InChild(CompileLargest);
    Report(state, o, FileMiB(PathOf("largest.tpz")) + LargestPayloadMiB() + FileMiB(PathOf("header.txt")));
    state.counters["table_out_MiB"] = FileMiB(PathOf("largest-out.txt"));
}
BENCHMARK(BM_Hostile_CompileLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportLargestTemplate(benchmark::State& state) {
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
std::string PayloadCapProject() {
    TRmg t = DefaultTemplate;
    t.Zones.assign(2, DefaultZone);
    TConnection c = DefaultConnection;
    c.ZoneB = 1;
    t.Connections.assign(284000, c);
    Result<std::string> bytes = WriteProject(t);
    return bytes ? std::move(*bytes) : std::string();
}

void BM_Hostile_RefuseProjectAtPayloadCap(benchmark::State& state) {
    const std::string path = PathOf("payload-cap.tpz");
    MakeFile(path, PayloadCapProject);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            const Result<TRmg> r = LoadProjectFile(path);
            return !r && r.error().find("20000") != std::string::npos;
        });
    const double payloadMiB = (static_cast<double>(2 + DefaultTemplate.Name.size() + 44 + 8 + 2 * kZoneRecordSize) +
                               284000.0 * kConnectionRecordSize) /
                              kMiB;
    Report(state, o, FileMiB(path) + payloadMiB);
}
BENCHMARK(BM_Hostile_RefuseProjectAtPayloadCap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The command-line tool built beside this program, run as it is: `sheet`
// and `render` need the tool's graphical application object, and the peak
// then includes what the tool itself costs.
std::string CliProgram() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "zonewright-cli";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "zonewright-cli";
}

// Runs the tool with `args` in a child (its output to /dev/null); ok when it
// exits with 0.
Outcome RunCli(const std::vector<std::string>& args) {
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
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return out;
}

// `zonewright-cli sheet` and `render` to SVG of the largest project: pages
// and pictures are written into the file as they are made.
void CliCase(benchmark::State& state, const std::vector<std::string>& args, const char* output) {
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

void BM_Hostile_SheetLargestProject(benchmark::State& state) {
    CliCase(state, {"sheet", PathOf("largest.tpz"), PathOf("largest.html")}, "largest.html");
}
BENCHMARK(BM_Hostile_SheetLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_RenderSvgLargestProject(benchmark::State& state) {
    CliCase(state, {"render", PathOf("largest.tpz"), PathOf("largest.svg"), "--fit"}, "largest.svg");
}
BENCHMARK(BM_Hostile_RenderSvgLargestProject)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// `zonewright-cli lint` of a table, as its steps, without the analysis'
// symmetry search: load, list, import every template with a fresh layout
// (its line numbers counted once for the run), analyse.
bool LintSteps(const std::string& path) {
    const Result<std::string> table = LoadTable(path);
    if (!table)
        return false;
    const std::vector<TTemplateInside> list = ScanTemplates(*table);
    TableLines lines(*table);
    AnalysisOptions options;
    options.symmetry.maxWork = 0;
    size_t findings = 0;
    for (const TTemplateInside& entry : list) {
        GraphLayout layout;
        Result<TRmg> t = ImportChosen(lines, entry, layout, &options.importLosses);
        if (!t)
            return false;
        findings += Analyse(*t, options).size();
    }
    return !list.empty() && findings > 0;
}

// `zonewright-cli import --all`, as its steps without the files: load, list,
// import every template with the run's layout, encode each project.
bool ImportAllSteps(const std::string& path) {
    const Result<std::string> table = LoadTable(path);
    if (!table)
        return false;
    const std::vector<TTemplateInside> list = ScanTemplates(*table);
    TableLines lines(*table);
    GraphLayout layout;
    ImportLosses losses;
    for (const TTemplateInside& entry : list) {
        const Result<TRmg> t = ImportChosen(lines, entry, layout, &losses);
        if (!t || !WriteProject(*t))
            return false;
    }
    return !list.empty();
}

void BM_Hostile_LintTinyTemplates20MB(benchmark::State& state) {
    const std::string path = PathOf("tiny.txt");
    MakeFile(path, TinyTemplatesTable);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] { return LintSteps(path); });
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_LintTinyTemplates20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ImportAllTinyTemplates20MB(benchmark::State& state) {
    const std::string path = PathOf("tiny.txt");
    MakeFile(path, TinyTemplatesTable);
    Outcome o;
    for (auto _ : state)
        o = InChild([&] { return ImportAllSteps(path); });
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_ImportAllTinyTemplates20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole program, symmetry search and output included.
void BM_Hostile_LintProgramTinyTemplates20MB(benchmark::State& state) {
    const std::string path = PathOf("tiny.txt");
    MakeFile(path, TinyTemplatesTable);
    Outcome o;
    for (auto _ : state) {
        o = InProgram({"lint", path}, 1, "");
        o.ok = o.ran;  // findings on stdout, none on stderr
    }
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_LintProgramTinyTemplates20MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A small project whose name is 30 million characters: refused by `sheet`
// as it is read.
std::string HugeNameProject() {
    // The payload as the writer would lay it out (which refuses such a
    // name): a UTF-8 name, then the header, the players and two zero counts.
    constexpr uint32_t kNameBytes = 30'000'000;
    std::string payload = "\x14";
    for (int b = 0; b < 4; ++b)
        payload += static_cast<char>((kNameBytes >> (8 * b)) & 0xFF);
    payload.append(kNameBytes, 'n');
    payload.append(44 + 8, '\0');
    uLongf packed = compressBound(static_cast<uLong>(payload.size()));
    std::string file = "TMPLv099";
    file.resize(8 + packed);
    if (compress2(reinterpret_cast<Bytef*>(file.data() + 8), &packed, reinterpret_cast<const Bytef*>(payload.data()),
                  static_cast<uLong>(payload.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    file.resize(8 + packed);
    return file;
}

void BM_Hostile_SheetOfProjectNamed30MChars(benchmark::State& state) {
    const std::string path = PathOf("huge-name.tpz");
    MakeFile(path, HugeNameProject);
    Outcome o;
    for (auto _ : state)
        o = InProgram({"sheet", path, PathOf("huge-name.html")}, 3, "4096");
    Report(state, o, FileMiB(path) + 30'000'060.0 / kMiB);
}
BENCHMARK(BM_Hostile_SheetOfProjectNamed30MChars)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two zones 270 nodes apart: the whole picture would be 16,380 pixels square.
std::string FarApartProject() {
    TRmg t = DefaultTemplate;
    t.Zones = {DefaultZone, DefaultZone};
    t.Zones[1].GridX = 270;
    t.Zones[1].GridY = 270;
    Result<std::string> bytes = WriteProject(t);
    return bytes ? std::move(*bytes) : std::string();
}

void BM_Hostile_RenderFitOfFarApartZones(benchmark::State& state) {
    const std::string path = PathOf("far-apart.tpz");
    MakeFile(path, FarApartProject);
    Outcome o;
    for (auto _ : state)
        o = InProgram({"render", path, PathOf("far-apart.png"), "--fit"}, 3, "--size");
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_RenderFitOfFarApartZones)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 8000 x 8000 (within the pixel budget) with 160 MB of data segment: too
// little for the picture, said once.
void BM_Hostile_RenderWithoutMemoryForThePicture(benchmark::State& state) {
    const std::string path = PathOf("far-apart.tpz");
    MakeFile(path, FarApartProject);
    Outcome o;
    for (auto _ : state)
        o = InProgram({"render", path, PathOf("no-memory.png"), "--size", "8000x8000"}, 3, "8000x8000",
                      rlim_t{160} << 20);
    Report(state, o, FileMiB(path));
}
BENCHMARK(BM_Hostile_RenderWithoutMemoryForThePicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Inputs that never end: `list` refuses them before reading.
void EndlessInput(benchmark::State& state, const std::string& path) {
    Outcome o;
    for (auto _ : state)
        o = InProgram({"list", path}, 3, path);
    Report(state, o, 0);
}

void BM_Hostile_ListOfTheZeroDevice(benchmark::State& state) { EndlessInput(state, "/dev/zero"); }
BENCHMARK(BM_Hostile_ListOfTheZeroDevice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Hostile_ListOfTheRandomDevice(benchmark::State& state) { EndlessInput(state, "/dev/urandom"); }
BENCHMARK(BM_Hostile_ListOfTheRandomDevice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A FIFO with a writer that never stops.
void BM_Hostile_ListOfAnEndlessFifo(benchmark::State& state) {
    const std::string path = PathOf("endless.fifo");
    mkfifo(path.c_str(), 0600);
    const pid_t writer = fork();
    if (writer == 0) {
        const int fd = open(path.c_str(), O_WRONLY);
        static char zeros[1 << 16];
        while (fd >= 0 && write(fd, zeros, sizeof zeros) > 0) {}
        _exit(0);
    }
    EndlessInput(state, path);
    kill(writer, SIGKILL);
    // A writer still waiting for a reader is let go by opening for reading.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    waitpid(writer, nullptr, 0);
    if (fd >= 0)
        close(fd);
}
BENCHMARK(BM_Hostile_ListOfAnEndlessFifo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// --- Writing: file names, races, kills and full disks ----------------------

std::string Cli(const QStringList& args, std::string* out = nullptr) {
    std::ostringstream o, e;
    const int code = cli::RunCli(args, {o, e});
    if (out)
        *out = o.str();
    return std::to_string(code) + ": " + e.str();
}

// A table of `count` small templates named T0, T1, ..., each of `zones`
// zones in a ring.
std::string RingsTable(int count, int zones) {
    std::string table = kHeader;
    for (int k = 0; k < count; ++k) {
        TRmg t = DefaultTemplate;
        t.Zones.assign(static_cast<size_t>(zones), DefaultZone);
        for (int i = 0; i < zones; ++i) {
            TConnection c = DefaultConnection;
            c.ZoneA = i;
            c.ZoneB = (i + 1) % zones;
            t.Connections.push_back(c);
        }
        (void)CompileIntoTable(table, t, "T" + std::to_string(k));
    }
    return table;
}

// `compile` into a table whose name is Windows-1251 bytes, beside a file
// named as Qt would read those bytes: the named table gets the template,
// the other file keeps its bytes.
void BM_Hostile_CompileIntoWindows1251Name(benchmark::State& state) {
    const std::string project = PathOf("small.tpz");
    MakeFile(project, [] {
        TRmg t = DefaultTemplate;
        for (int p = 1; p <= 2; ++p) {
            TZone z = DefaultZone;
            z.ZoneKind = 0;
            z.Owner = p;
            t.Zones.push_back(z);
        }
        TConnection c = DefaultConnection;
        c.ZoneB = 1;
        t.Connections.push_back(c);
        const Result<std::string> bytes = WriteProject(t);
        return bytes ? *bytes : std::string();
    });
    const std::string table = PathOf("\xcf\xf0\xe8\xec\xe5\xf0.txt");
    const std::string decoy = PathOf("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd.txt");
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            if (!WriteWholeFile(table, kHeader).ok() || !WriteWholeFile(decoy, "decoy").ok())
                return false;
            const std::string said = Cli({"compile", LocalPathText(project), LocalPathText(table)});
            const Result<std::string> written = ReadWholeFile(table);
            const Result<std::string> other = ReadWholeFile(decoy);
            return said.rfind("0:", 0) == 0 && written && ScanTemplates(*written).size() == 1 && other &&
                   *other == "decoy";
        });
    Report(state, o, FileMiB(project));
    std::remove(table.c_str());
    std::remove(decoy.c_str());
}
BENCHMARK(BM_Hostile_CompileIntoWindows1251Name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two `import --all` runs of 300 templates each into one folder at once:
// every file a run reports holds that run's project (A's templates have an
// even number of zones, B's an odd one).
void BM_Hostile_TwoImportAllRunsIntoOneFolder(benchmark::State& state) {
    const std::string a = PathOf("rings-a.txt"), b = PathOf("rings-b.txt");
    MakeFile(a, [] { return RingsTable(300, 4); });
    MakeFile(b, [] { return RingsTable(300, 5); });
    const std::string folder = PathOf("import-race");
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            pid_t pids[2];
            for (int run = 0; run < 2; ++run) {
                pids[run] = fork();
                if (pids[run] == 0) {
                    std::string out;
                    Cli({"import", LocalPathText(run == 0 ? a : b), "--all", LocalPathText(folder)}, &out);
                    _exit(WriteWholeFile(PathOf(run == 0 ? "race-a.out" : "race-b.out"), out).ok() ? 0 : 1);
                }
            }
            for (const pid_t pid : pids)
                waitpid(pid, nullptr, 0);
            bool ok = true;
            for (int run = 0; run < 2; ++run) {
                const Result<std::string> out = ReadWholeFile(PathOf(run == 0 ? "race-a.out" : "race-b.out"));
                std::istringstream lines(out ? *out : std::string());
                for (std::string line; std::getline(lines, line);) {
                    const Result<TRmg> t = LoadProjectFile(line.substr(line.find('\t') + 1));
                    ok = ok && t && static_cast<int>(t->Zones.size() % 2) == run;
                }
            }
            return ok;
        });
    Report(state, o, FileMiB(a) + FileMiB(b));
    RemoveAll({folder, PathOf("race-a.out"), PathOf("race-b.out")});
}
BENCHMARK(BM_Hostile_TwoImportAllRunsIntoOneFolder)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 20 writes of a 20 MB table killed at different moments, then one that
// finishes: no temporary file is left beside the table.
void BM_Hostile_KilledTableWrites(benchmark::State& state) {
    const std::string folder = PathOf("killed");
    mkdir(folder.c_str(), 0755);
    const std::string table = folder + "/table.txt";
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            const std::string data = TinyTemplatesTable();
            for (int round = 0; round < 20; ++round) {
                const pid_t pid = fork();
                if (pid == 0)
                    for (;;)
                        (void)WriteWholeFile(table, data);
                usleep(static_cast<useconds_t>(5000 + 3000 * round));
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            if (!WriteWholeFile(table, data).ok())
                return false;
            int entries = 0;
            if (DIR* d = opendir(folder.c_str())) {
                while (const dirent* e = readdir(d))
                    entries += e->d_name[0] != '.' || (e->d_name[1] != '\0' && std::strcmp(e->d_name, "..") != 0);
                closedir(d);
            }
            return entries == 1;
        });
    Report(state, o, 20);
    RemoveAll({folder});
}
BENCHMARK(BM_Hostile_KilledTableWrites)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// `import --all` into a new folder on a full disk: refused, and the folder
// it made is gone again. Needs a tmpfs mount (root).
void BM_Hostile_ImportAllOnFullDisk(benchmark::State& state) {
    const std::string disk = PathOf("small-disk");
    mkdir(disk.c_str(), 0755);
    if (mount("zwbench", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=65536") != 0) {
        state.SkipWithError("mounting a tmpfs is not allowed here");
        for (auto _ : state) {}
        rmdir(disk.c_str());
        return;
    }
    const std::string table = PathOf("rings-a.txt");
    MakeFile(table, [] { return RingsTable(300, 4); });
    Outcome o;
    for (auto _ : state)
        o = InChild([&] {
            const int fd = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string page(4096, 'f');
            while (write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size())) {}
            close(fd);
            const std::string said = Cli({"import", LocalPathText(table), "--all", LocalPathText(disk + "/new")});
            return said.rfind("3:", 0) == 0 && access((disk + "/new").c_str(), F_OK) != 0;
        });
    Report(state, o, FileMiB(table));
    umount2(disk.c_str(), MNT_DETACH);
    rmdir(disk.c_str());
}
BENCHMARK(BM_Hostile_ImportAllOnFullDisk)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// `import --all` of 300 templates while 256 MiB of another file wait to be
// written: only our own files are flushed, so the time does not grow with
// the other data.
void BM_Hostile_ImportAllBesideDirtyData(benchmark::State& state) {
    const std::string table = PathOf("rings-a.txt");
    MakeFile(table, [] { return RingsTable(300, 4); });
    const std::string folder = PathOf("dirty-import"), dirty = PathOf("dirty.bin");
    Outcome o;
    for (auto _ : state) {
        RemoveAll({folder});
        {
            // Written without a sync, so it waits in the page cache.
            const int fd = open(dirty.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string chunk(kMiB, 'd');
            for (int i = 0; i < 256; ++i)
                (void)!write(fd, chunk.data(), chunk.size());
            close(fd);
        }
        o = InChild([&] {
            return Cli({"import", LocalPathText(table), "--all", LocalPathText(folder)}).rfind("0:", 0) == 0;
        });
    }
    Report(state, o, FileMiB(table));
    RemoveAll({folder});
    std::remove(dirty.c_str());
}
BENCHMARK(BM_Hostile_ImportAllBesideDirtyData)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Removes the inputs when the program ends (the folder's name is made first,
// so it outlives this).
struct RemoveFolder {
    RemoveFolder() { Folder(); }
    ~RemoveFolder() {
        for (const char* f :
             {"wide.txt",      "wide-under-caps.txt", "cr.txt",        "crlf.txt",        "tiny.txt",
              "header.txt",    "largest.tpz",         "largest.txt",   "largest-out.txt", "payload-cap.tpz",
              "largest.html",  "largest.svg",         "huge-name.tpz", "huge-name.html",  "far-apart.tpz",
              "far-apart.png", "no-memory.png",       "endless.fifo",  "small.tpz",       "rings-a.txt",
              "rings-b.txt"})
            std::remove(PathOf(f).c_str());
        rmdir(Folder().c_str());
    }
} removeFolder;

}  // namespace
