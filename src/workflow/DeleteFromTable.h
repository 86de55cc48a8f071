// Deleting templates from a template table file: the window's table dialog
// and the command line's `delete` both run it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "table/Catalogue.h"
#include "workflow/TableListing.h"
#include "workflow/TableWrite.h"

namespace zw {

// Which templates go: all of them, or those at `indexes` (from 0).
struct DeleteChoice {
    bool all = false;
    std::vector<int> indexes;
};

// What the command asks once the table is read under its lock (when no
// dialog listed it before): the command line answers from its arguments.
class DeleteQuestions {
public:
    virtual ~DeleteQuestions() = default;
    // The templates to delete from `table`, whose templates are `list`
    // (perhaps none: the answer may refuse such a table). None stops the
    // command; the answer has then told the user why.
    virtual std::optional<DeleteChoice> Deleted(std::string_view table, const std::vector<TTemplateInside>& list) = 0;
};

struct DeleteTarget {
    std::string path;  // the table file (a local file name)
    int lockWaitMs = kTableLockWaitMs;
    // When a dialog listed the table and the user deleted templates there:
    // that text is written, unless the file changed since. When not: the
    // table is read under the lock and the questions choose.
    std::optional<TableListing> listed;
};

struct DeletedFrom {
    std::vector<TTemplateInside> list;  // the table's templates before (none when a dialog listed it)
    DeleteChoice choice;                // what went (indexes from the last to the first)
};

// Deletes the chosen templates and writes the table whole under its lock
// (workflow/TableWrite.h); each template goes once. Refuses, with a message
// for the user and the file untouched, a table that cannot be read or that
// changed since it was listed.
Result<DeletedFrom> DeleteFromTable(const DeleteTarget& target, DeleteQuestions* questions);

}  // namespace zw
