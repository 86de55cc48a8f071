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
// Importing many templates of one table:
//   TableLines lines(*table);                                 // lives for the run
//   for (k...) t = ImportChosen(lines, list[k], layout);
// Each step fails with a message for the user.
#pragma once

#include <QString>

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

// Refuses (ErrorKind::Unreadable, with a message for the user) bytes that
// cannot be a template table: a NUL byte (UTF-16 text among others), a
// project file's signature or a PNG signature at the start. Succeeds when
// the bytes may be a table.
Result<> TextTableProblem(std::string_view bytes);

// True when `bytes` are a template table listing at least one template
// (and so no project): what a program that expects a project can say
// instead of a failed load.
bool IsTemplateTable(std::string_view bytes);

// Fails (ErrorKind::NotFound) when the table `bytes` lists no template
// (`listed` is 0): kNoTemplateFoundMessage, and after a CR the likely cause
// when there is one to name (TextTableProblem's message, or line breaks
// other than CR LF).
Result<> TemplatesListed(std::string_view bytes, size_t listed);

// The largest table that is read or written: real tables are below 1 MB,
// and catalogue offsets are 32-bit in any case.
constexpr size_t kMaxTableFileSize = size_t{256} << 20;

// The whole file. Refuses a file that cannot be read, that is not a regular
// file (a device, a FIFO, a socket or a folder) or that is larger than
// kMaxTableFileSize, before reading it.
Result<std::string> LoadTable(const std::string& path);

// The program's header.txt (found by FindDataFile from `programDir`), which
// every new table starts with.
Result<std::string> LoadHeaderTable(const QString& programDir);

// Appends the rows of `t` named `nameCp1251` to `table` (CR LF first when
// the table does not end with LF) and stores the recomputed existence
// numbers into `t`. Afterwards the table must list exactly one template
// more than before (callers delete a template being replaced first), the
// last one under `nameCp1251` and spanning exactly the appended rows.
// Refuses, with a message for the user and leaving both untouched, a name
// holding TAB, CR, LF or another byte below 0x20, a template the table would not list so (a map size
// of 100, a name the catalogue cannot read, a table whose last line break is
// a lone LF), a result larger than kMaxTableFileSize, and running out of memory.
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

// The line numbers of a table's bytes (from 1; a line ends with its LF
// byte). Each question is answered by counting from the offset of the one
// before, so a run that imports a table's templates in order reads the
// table once instead of once per template.
class TableLines {
public:
    explicit TableLines(std::string_view table) : table_(table) {}
    std::string_view Table() const { return table_; }
    // The line of the byte at `offset` (the table's end for a larger one).
    int64_t LineAt(size_t offset);

private:
    std::string_view table_;
    size_t offset_ = 0;
    int64_t line_ = 1;
};

// ImportChosen for the table of `lines`, which keeps its place for the
// next import of the run.
Result<TRmg> ImportChosen(TableLines& lines, const TTemplateInside& entry, GraphLayout& layout,
                          ImportLosses* losses = nullptr);

}  // namespace zw
