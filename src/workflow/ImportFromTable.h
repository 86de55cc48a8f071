// Importing a template from a template table: the window's import command
// and the command line's `import` (one template or all of them) run it.
#pragma once

#include "layout/TidyLayout.h"
#include "model/Result.h"
#include "model/Template.h"
#include "table/Catalogue.h"
#include "table/ImportLosses.h"
#include "table/TableFile.h"

namespace zw {

// Whether the tidy layout follows the import's own layout.
enum class ImportLayout { AsImported, Tidy };

// The template of `entry` in the table `lines` reads, laid out with
// `layout` (one layout for a run, whose generator goes on from one template
// to the next). With ImportLayout::Tidy the tidy layout follows, starting
// from the import's. `losses` (when given) receives one line per kind of
// data the project cannot keep. Refuses, with a message for the user, what
// ImportChosen refuses and a template too large for the tidy layout.
Result<TRmg> ImportTemplate(TableLines& lines, const TTemplateInside& entry, GraphLayout& layout,
                            ImportLayout laidOut = ImportLayout::AsImported, ImportLosses* losses = nullptr);

}  // namespace zw
