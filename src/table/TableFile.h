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

#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/Layout.h"

namespace zw {

extern const char* const kNoTemplateFoundMessage;  // "Не найдено ни одного шаблона!"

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
bool ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout, TRmg& imported,
                  std::string& error);

}  // namespace zw
