// A DialogHost that confirms or cancels each dialog without showing it; the
// edit functions may change what the dialog was given, as a user would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "model/Template.h"
#include "table/Catalogue.h"
#include "workflow/DialogHost.h"

namespace zw::test {

class FakeDialogs : public DialogHost {
public:
    bool confirm = true;  // false: every dialog is cancelled
    std::function<void(TZone&)> editZone;
    std::function<void(TConnection&)> editConnection;
    std::function<void(TRmg&)> editTemplate;
    // The template table dialog: acts on the session and the name box, then
    // returns what to do with the table (Discard when not set).
    std::function<TableDialogResult(TemplateTableSession&, TableDialogMode, QString&)> table;

    int zoneCalls = 0;
    int connectionCalls = 0;
    int templateCalls = 0;
    int tableCalls = 0;
    std::vector<bool> addPassage;  // per connection dialog
    TZone lastZoneShown{};
    TConnection lastConnectionShown{};
    QString lastNameBox;

    bool EditZone(TZone& zone) override {
        ++zoneCalls;
        lastZoneShown = zone;
        if (!confirm)
            return false;
        if (editZone)
            editZone(zone);
        return true;
    }
    bool EditConnection(TConnection& c, bool add) override {
        ++connectionCalls;
        addPassage.push_back(add);
        lastConnectionShown = c;
        if (!confirm)
            return false;
        if (add && c.PassageCount < kMaxPassages) {
            // The dialog's count goes up; the new passage starts as passage 1.
            c.Passages[c.PassageCount] = c.Passages[0];
            ++c.PassageCount;
        }
        if (editConnection)
            editConnection(c);
        return true;
    }
    bool EditTemplate(TRmg& t) override {
        ++templateCalls;
        if (!confirm)
            return false;
        if (editTemplate)
            editTemplate(t);
        return true;
    }
    TableDialogResult TemplateTable(TemplateTableSession& s, TableDialogMode mode, QString& nameBox) override {
        ++tableCalls;
        lastNameBox = nameBox;
        return table ? table(s, mode, nameBox) : TableDialogResult::Discard;
    }
};

// The template dialog as the user renames the template in it.
inline std::function<void(TRmg&)> Rename(std::string name) {
    return [name = std::move(name)](TRmg& t) { t.Name = name; };
}

}  // namespace zw::test
