// Reading the templates of a FILE that may be a project or a table, as the
// analysis commands take it: a file that starts with the project signature
// is a project, anything else is read as a table.
#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "model/Result.h"
#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/ImportLosses.h"
#include "table/TableFile.h"

namespace zw::cli {

struct TemplateFile {
    bool isTable = false;
    std::string table;                  // a table's bytes
    std::vector<TTemplateInside> list;  // a table's templates, at least one
    TRmg project;                       // a project's template
};

// Reads FILE. Succeeds to go on, or fails after printing one line that names
// the file: when it cannot be read or is neither a project nor a text table,
// and (ErrorKind::NotFound) when a table lists no template (with the likely
// cause when there is one).
Result<> ReadTemplateFile(const QString& path, TemplateFile& file, Io io);

// One template of a file, ready for the analysis.
struct LoadedTemplate {
    int number = 0;    // from 1 in a table; 0 for a project
    std::string name;  // UTF-8; a table's as `list` prints it
    TRmg tmpl;
    ImportLosses losses;  // what the import could not keep
};

// The project's template.
LoadedTemplate ProjectTemplate(const TemplateFile& file);

// Imports entry k of a table into `out` with a fresh layout, so a template
// gives the same positions whichever others are read with it (as `import`
// of one template). `lines` counts the lines of file.table for the whole
// run. Fails when the import refuses it; `out` then still has the entry's
// number and name.
Result<> ImportListedTemplate(const TemplateFile& file, size_t k, TableLines& lines, LoadedTemplate& out);

// "#N" when there is no name.
std::string TemplateLabel(int number, const std::string& name);

// --template for a command that works on one template (LoadOneTemplate).
QCommandLineOption OneTemplateOption();

// The one template a command works on: a project's, or of a table the one
// `chosen` names (#N or a name), or the table's only one. Returns -1 with
// the template in `out`, else fails after reporting why: the file could
// not be read, `chosen` is not listed, or a table of several templates
// without `chosen` (a usage error that shows `synopsis`). Import losses are
// reported as warnings.
Result<> LoadOneTemplate(const QString& path, const std::optional<QString>& chosen, const char* synopsis, Io io,
                         LoadedTemplate& out);

}  // namespace zw::cli
