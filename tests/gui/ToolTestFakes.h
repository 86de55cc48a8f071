// Fakes for the tool and table command tests: the scripted Prompts, and a
// DialogHost that confirms or cancels without showing anything.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include "../support/ScriptedPrompts.h"
#include "editor/DialogHost.h"
#include "table/Catalogue.h"

namespace zw::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }


// Confirms or cancels each dialog as told; the edit functions may change
// what the dialog was given, as a user would.
class FakeDialogs : public DialogHost {
public:
    bool confirm = true;
    std::function<void(TZone&)> editZone;
    std::function<void(TConnection&)> editConnection;
    // The template table dialog: acts on the session and the name box, then
    // returns the modal result.
    std::function<int(TemplateTableSession&, TableDialogMode, QString&)> table;

    int zoneCalls = 0;
    int connectionCalls = 0;
    int tableCalls = 0;
    std::vector<bool> addPassage;  // per connection dialog
    TZone lastZoneShown{};
    TConnection lastConnectionShown{};
    QString lastNameBox;

    bool EditZone(TZone& zone) override {
        ++zoneCalls;
        lastZoneShown = zone;
        if (!confirm) return false;
        if (editZone) editZone(zone);
        return true;
    }
    bool EditConnection(TConnection& c, bool add) override {
        ++connectionCalls;
        addPassage.push_back(add);
        lastConnectionShown = c;
        if (!confirm) return false;
        if (add && c.PassageCount < kMaxPassages) {
            // The dialog's count goes up; the new passage starts as passage 1.
            c.Passages[c.PassageCount] = c.Passages[0];
            ++c.PassageCount;
        }
        if (editConnection) editConnection(c);
        return true;
    }
    bool EditTemplate(TRmg&) override { return confirm; }
    int TemplateTable(TemplateTableSession& s, TableDialogMode mode, QString& nameBox) override {
        ++tableCalls;
        lastNameBox = nameBox;
        return table ? table(s, mode, nameBox) : 7;
    }
};

}  // namespace zw::test
