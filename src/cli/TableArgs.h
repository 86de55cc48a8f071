// Shared steps of the table commands: loading a table and finding the
// templates named on the command line.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "table/Catalogue.h"

namespace zw::cli {

// A template's name as `list` prints it: UTF-8, LF bytes removed.
std::string ListedName(const TTemplateInside& entry);

// `#N` (`#` then digits only) is entry N from 1; otherwise the first entry
// whose listed name equals `arg`, else the first equal to it after
// lower-casing A-Z. -1 when none.
int FindListed(const std::vector<TTemplateInside>& list, const QString& arg);

// Loads TABLE; on failure prints one line and returns false.
bool LoadTableOrReport(const QString& path, std::string& table, Io io);

// Loads TABLE and lists its templates. Returns -1 to go on, or the exit
// code after printing one line: kFileError when the table cannot be read,
// kCheckFailed when it holds no template.
int LoadListedTable(const QString& path, std::string& table, std::vector<TTemplateInside>& list, Io io);

// One line on stderr, prefixed with the program name; CR line breaks of
// the message become spaces.
void Report(Io io, const std::string& message);

}  // namespace zw::cli
