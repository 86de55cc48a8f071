#include "workflow/CompileToTable.h"

#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw {

namespace {

// The table the template goes into, as read under the lock: the file, or
// header.txt when the file is missing or empty.
Result<std::string> StartingTable(std::string current, const CompileTarget& target) {
    if (current.empty()) {
        return LoadHeaderTable(target.programFolder);
    }
    // Rows appended to a project file or a picture would damage it.
    if (const Result<> notATable = TextTableProblem(current); !notATable)
        return Fail(notATable.kind(), target.path + ": " + notATable.error());
    return current;
}

}  // namespace

Result<CompiledInto> CompileToTable(TRmg& t, std::string_view nameCp1251, const CompileTarget& target,
                                    CompileQuestions* questions) {
    CompiledInto into;
    const Result<> written = UpdateTable(
        target.path, target.listed ? std::optional(target.listed->origin) : std::nullopt, target.lockWaitMs,
        [&](std::string current) -> Result<std::string> {
            TemplateTableSession session;
            if (target.listed) {
                session.SetTable(target.listed->text);
            } else {
                Result<std::string> table = StartingTable(std::move(current), target);
                if (!table)
                    return Fail(table.error());
                session.SetTable(std::move(*table));
                if (questions) {
                    const std::optional<int> replaced = questions->Replaced(session.TemplateList, nameCp1251);
                    if (!replaced)
                        return Fail(std::string());
                    if (*replaced >= 0 && static_cast<size_t>(*replaced) < session.TemplateList.size()) {
                        into.replaced = *replaced;
                        session.DeleteOne(*replaced);
                    }
                }
            }
            // The new template always goes at the end of the table.
            into.number = session.TemplateList.size() + 1;
            if (const Result<> compiled = CompileIntoTable(session.TableText, t, nameCp1251); !compiled)
                return Fail(compiled.error());
            return std::move(session.TableText);
        });
    if (!written)
        return Fail(written.error());
    return into;
}

}  // namespace zw
