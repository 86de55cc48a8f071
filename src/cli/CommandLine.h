// Parsing one command's arguments the same way in every command: options
// anywhere, `--` ends them, unknown options and repeated ones are usage
// errors, and --help prints the usage line, the description and the options.
#pragma once

#include <QCommandLineParser>
#include <string>

#include "cli/Commands.h"

namespace zw::cli {

// `synopsis` is the usage line after the program name, starting with the
// command ("compile ПРОЕКТ.tpz ТАБЛИЦА [--name НАЗВАНИЕ]"); it and
// `description` are source texts of the context "Cli", printed translated;
// `descriptionArg`, when given, is put into the description's %1. The
// caller adds its options and positional arguments to `parser` first. Succeeds to go on;
// otherwise fails after printing the help (ErrorKind::HelpShown) or a usage
// error (ErrorKind::Usage):
//   if (const Result<> parsed = ParseCommandLine(...); !parsed) return ExitCode(parsed);
Result<> ParseCommandLine(QCommandLineParser& parser, const QStringList& args, const char* synopsis,
                          const char* description, Io io, const std::string& descriptionArg = {});

// Prints "zonewright-cli COMMAND: message" and the usage line to stderr;
// returns the failure (ErrorKind::Usage).
Failure ReportUsage(Io io, const char* synopsis, const std::string& message);

// ReportUsage, as the exit code (kUsage).
int UsageError(Io io, const char* synopsis, const std::string& message);

}  // namespace zw::cli
