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

int RunCheck(const QStringList& args, Io io);
int RunDump(const QStringList& args, Io io);
int RunList(const QStringList& args, Io io);
int RunCompile(const QStringList& args, Io io);
int RunImport(const QStringList& args, Io io);
int RunDelete(const QStringList& args, Io io);
int RunRender(const QStringList& args, Io io);

// Dispatches argv-style arguments (without the program name).
int RunCli(const QStringList& args, Io io);

}  // namespace zw::cli
