// Shared steps of the commands that read a project file.
#pragma once

#include <QString>

#include "cli/Commands.h"
#include "model/Template.h"

namespace zw::cli {

// Loads PROJECT into t; on failure prints one line naming the file and the
// reason, and returns false (the caller exits with kFileError).
bool LoadProjectOrReport(const QString& path, TRmg& t, Io io);

// Parses the arguments of a command that takes exactly one PROJECT.tpz
// (and --help). Returns -1 with `path` set to go on, or the exit code.
int ParseProjectArgument(const QStringList& args, const char* synopsis, const char* description, Io io,
                         QString& path);

}  // namespace zw::cli
