/*
 * Runs one deletion through UpdateTable, whose callback gets the table text and returns the text
 * to write or a failure. A listed table returns the dialog's text as it stands, and UpdateTable
 * receives its origin. Otherwise the callback scans the templates, asks the questions and removes
 * the chosen ones from the text it read.
 */
#include "workflow/DeleteFromTable.h"

#include <algorithm>
#include <functional>

namespace zw {

Result<DeletedFrom> DeleteFromTable(const DeleteTarget& target, DeleteQuestions* questions) {
    DeletedFrom done;
    const Result<> written = UpdateTable(
        target.path, target.listed ? std::optional(target.listed->origin) : std::nullopt, target.lockWaitMs,
        [&](std::string current) -> Result<std::string> {
            if (target.listed)
                return target.listed->text;
            done.list = ScanTemplates(current);
            // Without questions nobody can choose, so an unlisted table is refused with an empty
            // message.
            if (!questions)
                return Fail(std::string());
            std::optional<DeleteChoice> choice = questions->Deleted(current, done.list);
            if (!choice)
                return Fail(std::string());
            done.choice = std::move(*choice);
            if (done.choice.all)
                return DeleteAllTemplates(current, done.list);
            // Every template is found in the table as it was read; each goes
            // once, the later ones first so earlier offsets stay valid.
            std::vector<int>& chosen = done.choice.indexes;
            // Out-of-range indexes are dropped, then the rest are sorted from high to low and
            // duplicates removed: {2, 0, 2, 7} over three templates becomes {2, 2, 0} and then {2,
            // 0}.
            std::erase_if(chosen, [&](int k) { return k < 0 || static_cast<size_t>(k) >= done.list.size(); });
            std::sort(chosen.begin(), chosen.end(), std::greater<int>());
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            std::string result = std::move(current);
            for (int k : chosen)
                result = DeleteTemplate(result, done.list[static_cast<size_t>(k)]);
            return result;
        },
        target.listed ? MissingTable::Empty : MissingTable::Refused);
    if (!written)
        return Fail(written.error());
    return done;
}

}  // namespace zw
