#include "editor/WidgetDialogHost.h"

#include "dialogs/ConnectionDialog.h"
#include "dialogs/TableDialog.h"
#include "dialogs/TemplateDialog.h"
#include "dialogs/ZoneDialog.h"
#include "model/Ranges.h"

namespace zw {

WidgetDialogHost::WidgetDialogHost(Prompts* prompts, QWidget* parent)
    : form2_(std::make_unique<TForm2>(prompts, parent)),
      form3_(std::make_unique<TForm3>(prompts, parent)),
      form4_(std::make_unique<TForm4>(prompts, parent)),
      form5_(std::make_unique<TForm5>(prompts, parent)) {}

WidgetDialogHost::~WidgetDialogHost() = default;

bool WidgetDialogHost::EditZone(TZone& zone) {
    form2_->LoadZoneDialog(zone);
    if (form2_->exec() != QDialog::Accepted) return false;
    zone = form2_->StoreZoneDialog(zone.GridX, zone.GridY);
    return true;
}

bool WidgetDialogHost::EditConnection(TConnection& c, bool addPassage) {
    form3_->LoadConnectionDialog(c);
    if (addPassage && EffectivePassageCount(c) < kMaxPassages) form3_->PrepareAddPassage();
    if (form3_->exec() != QDialog::Accepted) return false;
    c = form3_->StoreConnectionDialog(c.ZoneA, c.ZoneB);
    return true;
}

bool WidgetDialogHost::EditTemplate(TRmg& t) {
    form4_->Fill(t);
    if (form4_->exec() != QDialog::Accepted) return false;
    form4_->Store(t);
    return true;
}

int WidgetDialogHost::TemplateTable(TemplateTableSession& session, TableDialogMode mode, QString& nameBox) {
    form5_->SetUp(session, mode, nameBox);
    const int r = form5_->exec();
    nameBox = form5_->NameBoxText();
    return r;
}

}  // namespace zw
