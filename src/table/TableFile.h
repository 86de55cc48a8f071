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

#include "model/Limits.h"
#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/Layout.h"

namespace zw {

extern const char* const kNoTemplateFoundMessage;  // "Не найдено ни одного шаблона!"
extern const char* const kOutOfMemoryMessage;      // "Недостаточно памяти"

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
// numbers into `t`. Afterwards the table must list exactly one template
// more than before (callers delete a template being replaced first), the
// last one under `nameCp1251` and spanning exactly the appended rows.
// Refuses (false, `error` set for the user), leaving both untouched, a name
// holding TAB, CR or LF, a template the table would not list so (a map size
// of 100, a name the catalogue cannot read, a table whose last line break is
// a lone LF), a result larger than 2 GiB - 1, and running out of memory.
bool CompileIntoTable(std::string& table, TRmg& t, std::string_view nameCp1251, std::string& error);

// The most zones an imported template may have (see model/Limits.h).
constexpr int64_t kMaxImportedZones = kMaxTemplateZones;

// The template of `entry` in `table`, imported and laid out into
// `imported`. Refuses (false, `error` set for the user, layout untouched) a
// template above the size caps of model/Limits.h, and running out of
// memory.
// When `losses` is given, it receives one line for the user per kind of data
// the project has no field for (cells of unused columns, passage entries
// naming no zone), naming the table lines that held it; it is left empty
// when nothing was lost.
bool ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout, TRmg& imported,
                  std::string& error, std::vector<std::string>* losses = nullptr);

}  // namespace zw
