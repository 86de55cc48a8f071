// File-level steps of compiling into and importing from a template table,
// for the editor's commands and the command-line tool.
//
// Compiling (after the consistency check passed):
//   std::string table, error;
//   if target exists: LoadTable(target, table, error)      // else LoadTable(header.txt path, ...)
//   TemplateTableSession s; s.SetTable(std::move(table));   // dialog or ReplaceByName(name)
//   CompileIntoTable(s.TableText, CurrentTemplate, nameCp1251, error);
//   WriteWholeFile(target, s.TableText, error);
// Importing:
//   LoadTable(path, table, error); list = ScanTemplates(table);
//   ImportChosen(table, list[k], layout, t, error);        // layout lives for the run
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/Layout.h"

namespace zw {

extern const char* const kNoTemplateFoundMessage;  // "Не найдено ни одного шаблона!"

// Bytes that cannot be a template table: a NUL byte (UTF-16 text among
// others), a project file's signature or a PNG signature at the start.
// Empty when the bytes may be a table; otherwise a message for the user.
std::string TextTableProblem(std::string_view bytes);

// For a table that lists no template: a hint at the likely cause (line
// breaks other than CR LF), or empty when there is none to give.
std::string NoTemplateHint(std::string_view bytes);

// Reads the whole file. Refuses (false, `error` set) a file that cannot be
// read or that is larger than 2 GiB - 1, since catalogue offsets are 32-bit.
bool LoadTable(const std::string& path, std::string& table, std::string& error);

// Appends the rows of `t` named `nameCp1251` to `table` (CR LF first when
// the table does not end with LF) and stores the recomputed existence
// numbers into `t`. Refuses (false, `error` set), leaving both untouched, a
// name holding TAB, CR or LF, and a result larger than 2 GiB - 1.
bool CompileIntoTable(std::string& table, TRmg& t, std::string_view nameCp1251, std::string& error);

// The layout keeps a link matrix of n x n entries, so a block with an absurd
// number of zone rows (a hostile table of a few megabytes can hold
// hundreds of thousands) would exhaust memory. Real templates have at most a
// few hundred zones.
constexpr int64_t kMaxImportedZones = 10000;

// The template of `entry` in `table`, imported and laid out into
// `imported`. Refuses (false, `error` set for the user, layout untouched) a
// template of more than kMaxImportedZones zones.
// When `losses` is given, it receives one line for the user per kind of data
// the project has no field for (cells of unused columns, passage entries
// naming no zone); it is left empty when nothing was lost.
bool ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout, TRmg& imported,
                  std::string& error, std::vector<std::string>* losses = nullptr);

}  // namespace zw
