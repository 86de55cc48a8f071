// Shared steps of the commands that read a project file.
#pragma once

#include <QString>
#include <string>

#include "cli/Commands.h"
#include "model/Template.h"

namespace zw::cli {

// Loads PROJECT into t; on failure prints one line naming the file and the
// reason, and fails (ErrorKind::Unreadable).
Result<> LoadProjectOrReport(const QString& path, TRmg& t, Io io);

// The line a command prints on stdout after writing project `t` into `path`:
// "записан out.tpz (локаций: 15)".
void SayProjectWritten(Io io, const std::string& path, const TRmg& t);

// Parses the arguments of a command that takes exactly one PROJECT.tpz
// (and --help). Succeeds with `path` set to go on, or fails as
// ParseCommandLine.
Result<> ParseProjectArgument(const QStringList& args, const char* synopsis, const char* description, Io io,
                              QString& path);

}  // namespace zw::cli
