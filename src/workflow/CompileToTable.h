// Compiling a template into a template table file: the window's compile
// command and the command line's `compile` both run it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "model/Result.h"
#include "model/Template.h"
#include "table/Catalogue.h"
#include "workflow/TableListing.h"
#include "workflow/TableWrite.h"

namespace zw {

// What the command asks once the table is read under its lock (when no
// dialog listed it before): the command line answers from its options.
class CompileQuestions {
public:
    virtual ~CompileQuestions() = default;
    // Which template of `list` the compiled one, named `nameCp1251`,
    // replaces: its index from 0, or -1 to add it. None stops the command;
    // the answer has then told the user why.
    virtual std::optional<int> Replaced(const std::vector<TTemplateInside>& list, std::string_view nameCp1251) = 0;
};

struct CompileTarget {
    std::string path;       // the table file (a local file name)
    QString programFolder;  // where a new table's header.txt is found (project/DataFiles.h)
    int lockWaitMs = kTableLockWaitMs;
    // When a dialog listed the table: the compiled template goes at the end
    // of the listed text, and a file that changed since is refused. When
    // not: the table is read under the lock, a missing or empty one starts
    // as header.txt, and the questions choose the template replaced.
    std::optional<TableListing> listed;
};

struct CompiledInto {
    int replaced = -1;  // the index from 0 of the template replaced, -1 when added
    size_t number = 0;  // the template's number from 1 in the table written
};

// Adds `t`'s rows named `nameCp1251` at the end of the table (after taking
// out the template it replaces) and writes the table whole under its lock
// (workflow/TableWrite.h). The recomputed existence numbers are stored into
// `t` once the rows are in the table text, even when the write then fails.
// Refuses, with a message for the user and the file untouched, a table that
// cannot be read, that is not a text table, that changed since it was
// listed, and whatever CompileIntoTable refuses.
Result<CompiledInto> CompileToTable(TRmg& t, std::string_view nameCp1251, const CompileTarget& target,
                                    CompileQuestions* questions);

}  // namespace zw
