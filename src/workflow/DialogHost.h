// How the editor asks for the property and table dialogs. The window uses
// the real dialogs; tests answer through their own implementation.
#pragma once

#include <QString>

#include "model/Template.h"
#include "workflow/TableDialogMode.h"

namespace zw {

class TemplateTableSession;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // Zone dialog loaded from `zone`. On OK returns true and `zone` becomes
    // the stored dialog with zone's own GridX/GridY.
    virtual bool EditZone(TZone& zone) = 0;
    // Connection dialog loaded from `c`. With addPassage, the count is raised
    // to PassageCount + 1 and the new passage's tab selected without showing
    // it. On OK returns true and `c` holds the stored dialog (own ZoneA/ZoneB).
    virtual bool EditConnection(TConnection& c, bool addPassage) = 0;
    // Template dialog on t's name, sizes and players. On OK returns true and
    // those fields of t are replaced (nothing else).
    virtual bool EditTemplate(TRmg& t) = 0;
    // Template table dialog over `session` in the given mode; nameBox holds
    // the name box's text on entry (compile mode) and on return.
    // Returns what to do with the table.
    virtual TableDialogResult TemplateTable(TemplateTableSession& session, TableDialogMode mode, QString& nameBox) = 0;
};

}  // namespace zw
