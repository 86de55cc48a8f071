/*
 * Imports one template through ImportChosen and reruns it through ApplyTidyLayout only for
 * ImportLayout::Tidy. A failed tidy layout discards the import.
 */
#include "workflow/ImportFromTable.h"

namespace zw {

Result<TRmg> ImportTemplate(TableLines& lines, const TTemplateInside& entry, GraphLayout& layout, ImportLayout laidOut,
                            ImportLosses* losses) {
    Result<TRmg> imported = ImportChosen(lines, entry, layout, losses);
    if (!imported || laidOut == ImportLayout::AsImported)
        return imported;
    if (const Result<> tidy = ApplyTidyLayout(*imported); !tidy)
        return Fail(tidy.error());
    return imported;
}

}  // namespace zw
