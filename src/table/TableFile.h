// File-level steps of compiling into and importing from a template table,
// for the editor's commands and the command-line tool.
//
// Compiling (after the consistency check passed):
//   table = LoadTable(target)                                // or LoadTable(header.txt path) for a new one
//   TemplateTableSession s; s.SetTable(std::move(*table));   // dialog or ReplaceByName(name)
//   CompileIntoTable(s.TableText, t, nameCp1251);
//   WriteWholeFile(target, s.TableText);
// Importing:
//   table = LoadTable(path); list = ScanTemplates(*table);
//   t = ImportChosen(*table, list[k], layout);               // layout lives for the run
// Each step fails with a message for the user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Limits.h"
#include "model/Result.h"
#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/ImportLosses.h"
#include "table/Layout.h"

namespace zw {

extern const char* const kNoTemplateFoundMessage;  // "Не найдено ни одного шаблона!"
extern const char* const kOutOfMemoryMessage;      // "Недостаточно памяти"

// Bytes that cannot be a template table: a NUL byte (UTF-16 text among
// others), a project file's signature or a PNG signature at the start.
// Empty when the bytes may be a table; otherwise a message for the user.
std::string TextTableProblem(std::string_view bytes);

// True when `bytes` are a template table listing at least one template
// (and so no project): what a program that expects a project can say
// instead of a failed load.
bool IsTemplateTable(std::string_view bytes);

// For a table that lists no template: a hint at the likely cause (line
// breaks other than CR LF), or empty when there is none to give.
std::string NoTemplateHint(std::string_view bytes);

// The whole file. Refuses a file that cannot be read or that is larger than
// 2 GiB - 1, since catalogue offsets are 32-bit.
Result<std::string> LoadTable(const std::string& path);

// Appends the rows of `t` named `nameCp1251` to `table` (CR LF first when
// the table does not end with LF) and stores the recomputed existence
// numbers into `t`. Afterwards the table must list exactly one template
// more than before (callers delete a template being replaced first), the
// last one under `nameCp1251` and spanning exactly the appended rows.
// Refuses, with a message for the user and leaving both untouched, a name
// holding TAB, CR, LF or another byte below 0x20, a template the table would not list so (a map size
// of 100, a name the catalogue cannot read, a table whose last line break is
// a lone LF), a result larger than 2 GiB - 1, and running out of memory.
Result<> CompileIntoTable(std::string& table, TRmg& t, std::string_view nameCp1251);

// The most zones an imported template may have (see model/Limits.h).
constexpr int64_t kMaxImportedZones = kMaxTemplateZones;

// The template of `entry` in `table`, imported and laid out. Refuses (with
// a message for the user, layout untouched) a template above the size caps
// of model/Limits.h, and running out of memory.
// When `losses` is given, it receives one line for the user per kind of data
// the project has no field for (cells of unused columns, passage entries
// naming no zone), naming the table lines that held it, and the zones that
// lost passage entries; it is left empty when nothing was lost.
Result<TRmg> ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout,
                          ImportLosses* losses = nullptr);

}  // namespace zw
