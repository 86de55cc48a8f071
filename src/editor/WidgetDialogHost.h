// The dialogs the editor window shows: the zone, connection, template and
// template table dialogs, created once and reused for every request.
#pragma once

#include <memory>

#include "workflow/DialogHost.h"

class QWidget;

namespace zw {

class Prompts;
class ZoneDialog;
class ConnectionDialog;
class TemplateDialog;
class TableDialog;

class WidgetDialogHost : public DialogHost {
public:
    // Creates the zone, connection, template and table dialogs, in this order.
    WidgetDialogHost(Prompts* prompts, QWidget* parent);
    ~WidgetDialogHost() override;

    bool EditZone(TZone& zone) override;
    bool EditConnection(TConnection& c, bool addPassage) override;
    bool EditTemplate(TRmg& t) override;
    TableDialogResult TemplateTable(TemplateTableSession& session, TableDialogMode mode, QString& nameBox) override;

private:
    std::unique_ptr<ZoneDialog> zone_;
    std::unique_ptr<ConnectionDialog> connection_;
    std::unique_ptr<TemplateDialog> template_;
    std::unique_ptr<TableDialog> table_;
};

}  // namespace zw
