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
// `description` are source texts of the context "Cli", printed translated. The caller adds its
// options and positional arguments to `parser` first. Returns -1 to go on,
// or the exit code after printing the help (kOk) or a usage error (kUsage).
int ParseCommandLine(QCommandLineParser& parser, const QStringList& args, const char* synopsis,
                     const char* description, Io io);

// Prints "zonewright-cli COMMAND: message" and the usage line to stderr;
// returns kUsage.
int UsageError(Io io, const char* synopsis, const std::string& message);

}  // namespace zw::cli
