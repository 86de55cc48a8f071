// Shared steps of the table commands: loading a table, locking it and
// finding the templates named on the command line.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "table/Catalogue.h"

namespace zw {
class FileLock;
}

namespace zw::cli {

// A template's name as `list` prints it: UTF-8, LF bytes removed.
std::string ListedName(const TTemplateInside& entry);

// UTF-8 text made safe for a terminal: TAB, CR and LF as \t, \r, \n, other
// control characters as \xNN (C1 controls as \u0080..\u009F); everything
// else as it is.
std::string EscapeControls(std::string_view utf8);

// How a template of a table is picked on the command line: `#N` is entry N
// from 1 (a word that starts with `#` is always a number); any other word is
// a name: the templates whose listed name equals it, else those equal to it
// after lower-casing A-Z. A name must match exactly one. The index from 0 of
// the template picked; otherwise fails with ErrorKind::Usage (a malformed #N,
// a name several templates share) or ErrorKind::NotFound.
Result<int> PickTemplate(const std::vector<TTemplateInside>& list, const QString& arg);

// True when `arg` starts with `#` but is no number from 1 ('#abc', '#0',
// '#-1', '#').
bool MalformedTemplateNumber(const QString& arg);

// PickTemplate, reported: succeeds with `index` set to go on, else fails as
// PickTemplate after printing why on stderr: a malformed `#N` as a usage
// error that shows `synopsis`, anything else as one line led by `where`.
Result<> PickTemplateOrReport(const std::vector<TTemplateInside>& list, const QString& arg, const char* synopsis, Io io,
                              int& index, const std::string& where = {});

// Loads TABLE; on failure prints one line and fails. Bytes that cannot be a
// text table (NUL bytes, a project file, a PNG picture) count as a failure.
Result<> LoadTableOrReport(const QString& path, std::string& table, Io io);

// Loads TABLE and lists its templates. Succeeds to go on, or fails after
// printing: one line when the table cannot be read; when it holds no
// template (ErrorKind::NotFound) the message, and a line with the likely
// cause when there is one.
Result<> LoadListedTable(const QString& path, std::string& table, std::vector<TTemplateInside>& list, Io io);

// The checks of LoadListedTable on a table already read from `path`, whose
// templates are `list`.
Result<> CheckListedTable(const QString& path, std::string_view table, const std::vector<TTemplateInside>& list, Io io);

// How long a command waits for another program's lock on a table: 10 s, or
// the milliseconds in ZONEWRIGHT_LOCK_WAIT_MS (for tests).
int LockWaitMs();

// Takes the lock, waiting up to LockWaitMs(); fails after printing one
// line when it could not be taken.
Result<> LockOrReport(FileLock& lock, Io io);

// One line on stderr, prefixed with the program name; CR line breaks of
// the message become spaces, other control characters are escaped.
void Report(Io io, const std::string& message);

// One warning line on stderr.
void Warn(Io io, const std::string& message);

}  // namespace zw::cli
