// The commands of zonewright-cli. Each takes its own arguments (without the
// program and command names) and writes to the given streams.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <ostream>

#include "model/Result.h"

namespace zw::cli {

enum ExitCode : int {
    kOk = 0,
    kCheckFailed = 1,  // the check failed, or a named template is not in a table
    kUsage = 2,        // wrong usage (a usage line goes to stderr)
    kFileError = 3,    // a file could not be read, written or understood
};

// The exit code for a failure of this kind: the one place where the kinds
// of failure become exit codes.
int ExitCode(ErrorKind kind);

// kOk for a success, else the exit code of the failure's kind.
template <class T>
int ExitCode(const Result<T>& result) {
    return result ? kOk : ExitCode(result.kind());
}

struct Io {
    std::ostream& out;
    std::ostream& err;
};

// The usage line of each command, after "zonewright-cli ": a source text of
// the context "Cli", translated where it is printed.
inline constexpr const char* kCheckSynopsis = QT_TRANSLATE_NOOP("Cli", "check ПРОЕКТ.tpz");
inline constexpr const char* kDumpSynopsis = QT_TRANSLATE_NOOP("Cli", "dump ПРОЕКТ.tpz");
inline constexpr const char* kListSynopsis = QT_TRANSLATE_NOOP("Cli", "list ТАБЛИЦА");
inline constexpr const char* kCompileSynopsis =
    QT_TRANSLATE_NOOP("Cli", "compile ПРОЕКТ.tpz ТАБЛИЦА [--name НАЗВАНИЕ] [--replace #N | --add]");
inline constexpr const char* kImportSynopsis =
    QT_TRANSLATE_NOOP("Cli",
                      "import ТАБЛИЦА ШАБЛОН РЕЗУЛЬТАТ.tpz [--tidy] | import ТАБЛИЦА --all ПАПКА [--force] "
                      "[--tidy]");
inline constexpr const char* kDeleteSynopsis =
    QT_TRANSLATE_NOOP("Cli", "delete ТАБЛИЦА ШАБЛОН... | delete ТАБЛИЦА --all");
inline constexpr const char* kRenderSynopsis = QT_TRANSLATE_NOOP(
    "Cli", "render ПРОЕКТ.tpz РЕЗУЛЬТАТ.png|РЕЗУЛЬТАТ.svg [--zoom 0..5] [--origin X,Y] [--size ШxВ] [--fit]");
inline constexpr const char* kLintSynopsis = QT_TRANSLATE_NOOP("Cli", "lint ФАЙЛ... [--template #N|НАЗВАНИЕ] [--json]");
inline constexpr const char* kStatsSynopsis = QT_TRANSLATE_NOOP("Cli", "stats ФАЙЛ [--template #N|НАЗВАНИЕ] [--json]");
inline constexpr const char* kLayoutSynopsis = QT_TRANSLATE_NOOP("Cli", "layout ПРОЕКТ.tpz [РЕЗУЛЬТАТ.tpz]");
inline constexpr const char* kSheetSynopsis =
    QT_TRANSLATE_NOOP("Cli", "sheet ФАЙЛ [--template #N|НАЗВАНИЕ] [--tidy] РЕЗУЛЬТАТ.html");
inline constexpr const char* kFormatsSynopsis = QT_TRANSLATE_NOOP("Cli", "formats [--json]");
inline constexpr const char* kExportSynopsis =
    QT_TRANSLATE_NOOP("Cli", "export ФАЙЛ [--template #N|НАЗВАНИЕ] [--format ИД] РЕЗУЛЬТАТ [--force]");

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
int RunFormats(const QStringList& args, Io io);
int RunExport(const QStringList& args, Io io);

// Dispatches argv-style arguments (without the program name). Running out
// of memory ends the command with a message and kFileError.
int RunCli(const QStringList& args, Io io);

}  // namespace zw::cli
