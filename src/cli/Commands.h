// The commands of zonewright-cli. Each takes its own arguments (without the
// program and command names) and writes to the given streams.
#pragma once

#include <QStringList>
#include <ostream>

namespace zw::cli {

enum ExitCode : int {
    kOk = 0,
    kCheckFailed = 1,     // the check failed, or a named template is not in a table
    kUsage = 2,           // wrong usage (a usage line goes to stderr)
    kFileError = 3,       // a file could not be read, written or understood
};

struct Io {
    std::ostream& out;
    std::ostream& err;
};

// The usage line of each command, after "zonewright-cli ".
inline constexpr const char* kCheckSynopsis = "check PROJECT.tpz";
inline constexpr const char* kDumpSynopsis = "dump PROJECT.tpz";
inline constexpr const char* kListSynopsis = "list TABLE";
inline constexpr const char* kCompileSynopsis =
    "compile PROJECT.tpz TABLE [--name NAME] [--replace #N | --add]";
inline constexpr const char* kImportSynopsis =
    "import TABLE TEMPLATE OUT.tpz [--tidy] | import TABLE --all DIR [--force] [--tidy]";
inline constexpr const char* kDeleteSynopsis = "delete TABLE TEMPLATE... | delete TABLE --all";
inline constexpr const char* kRenderSynopsis =
    "render PROJECT.tpz OUT.png|OUT.svg [--zoom 0..5] [--origin X,Y] [--size WxH] [--fit]";
inline constexpr const char* kLintSynopsis = "lint FILE... [--template #N|NAME] [--json]";
inline constexpr const char* kStatsSynopsis = "stats FILE [--template #N|NAME] [--json]";
inline constexpr const char* kLayoutSynopsis = "layout PROJECT.tpz [OUT.tpz]";
inline constexpr const char* kSheetSynopsis = "sheet FILE [--template #N|NAME] OUT.html";

int RunCheck(const QStringList& args, Io io);
int RunDump(const QStringList& args, Io io);
int RunList(const QStringList& args, Io io);
int RunCompile(const QStringList& args, Io io);
int RunImport(const QStringList& args, Io io);
int RunDelete(const QStringList& args, Io io);
int RunRender(const QStringList& args, Io io);
int RunLint(const QStringList& args, Io io);
int RunStats(const QStringList& args, Io io);
int RunLayout(const QStringList& args, Io io);
int RunSheet(const QStringList& args, Io io);

// Dispatches argv-style arguments (without the program name). Running out
// of memory ends the command with a message and kFileError.
int RunCli(const QStringList& args, Io io);

}  // namespace zw::cli
