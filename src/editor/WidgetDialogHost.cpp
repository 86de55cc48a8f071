/*
 * Implements DialogHost with four modal dialogs owned by this object and reused for every request.
 * Each edit loads the value into its dialog and runs exec. The value is written back only when the
 * dialog is accepted, so a cancelled edit leaves the caller's object as it was.
 */
#include "editor/WidgetDialogHost.h"

#include "dialogs/ConnectionDialog.h"
#include "dialogs/TableDialog.h"
#include "dialogs/TemplateDialog.h"
#include "dialogs/ZoneDialog.h"
#include "model/Ranges.h"

namespace zw {

WidgetDialogHost::WidgetDialogHost(Prompts* prompts, QWidget* parent)
    : zone_(std::make_unique<ZoneDialog>(prompts, parent)),
      connection_(std::make_unique<ConnectionDialog>(prompts, parent)),
      template_(std::make_unique<TemplateDialog>(prompts, parent)),
      table_(std::make_unique<TableDialog>(prompts, parent)) {}

WidgetDialogHost::~WidgetDialogHost() = default;

bool WidgetDialogHost::EditZone(TZone& zone) {
    zone_->LoadZoneDialog(zone);
    if (zone_->exec() != QDialog::Accepted)
        return false;
    // The zone's grid position is passed back in, so the edited zone keeps its place.
    zone = zone_->StoreZoneDialog(zone.GridX, zone.GridY);
    return true;
}

bool WidgetDialogHost::EditConnection(TConnection& c, bool addPassage) {
    connection_->LoadConnectionDialog(c);
    // A new passage is prepared only when the connection still has room below kMaxPassages;
    // otherwise the dialog opens without it.
    if (addPassage && EffectivePassageCount(c) < kMaxPassages)
        connection_->PrepareAddPassage();
    if (connection_->exec() != QDialog::Accepted)
        return false;
    // The endpoints are kept from the original connection.
    c = connection_->StoreConnectionDialog(c.ZoneA, c.ZoneB);
    return true;
}

bool WidgetDialogHost::EditTemplate(TRmg& t) {
    template_->Fill(t);
    if (template_->exec() != QDialog::Accepted)
        return false;
    template_->Store(t);
    return true;
}

TableDialogResult WidgetDialogHost::TemplateTable(TemplateTableSession& session, TableDialogMode mode,
                                                  QString& nameBox) {
    // Unlike the other edits, exec's result is ignored: the dialog's own outcome is returned, and
    // the name box text is copied back even when the dialog is cancelled.
    table_->SetUp(session, mode, nameBox);
    table_->exec();
    nameBox = table_->NameBoxText();
    return table_->Outcome();
}

}  // namespace zw
