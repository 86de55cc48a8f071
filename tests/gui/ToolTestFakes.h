// Fakes for the tool and table command tests: a Prompts that answers from a
// script, and a DialogHost that confirms or cancels without showing anything.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include "dialogs/Prompts.h"
#include "editor/DialogHost.h"
#include "table/Catalogue.h"

namespace zw::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString kind;  // "info", "error", "confirm", "confirm3", "open", "save"
        QString text;
    };
    std::vector<Shown> shown;
    std::deque<Answer> answers;   // Confirm / ConfirmWithCancel; No when empty
    std::deque<QString> files;    // OpenFileName / SaveFileName; "" (cancel) when empty

    void Information(const QString& text) override { shown.push_back({"info", text}); }
    void Error(const QString& text) override { shown.push_back({"error", text}); }
    Answer Confirm(const QString& text) override { return Next("confirm", text); }
    Answer ConfirmWithCancel(const QString& text) override { return Next("confirm3", text); }
    QString OpenFileName(const QString& filter) override { return NextFile("open", filter); }
    QString SaveFileName(const QString& filter) override { return NextFile("save", filter); }

    // Kinds of what was shown, in order.
    std::vector<QString> Kinds() const {
        std::vector<QString> k;
        for (const Shown& s : shown) k.push_back(s.kind);
        return k;
    }

private:
    Answer Next(const char* kind, const QString& text) {
        shown.push_back({kind, text});
        if (answers.empty()) return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString NextFile(const char* kind, const QString& filter) {
        shown.push_back({kind, filter});
        if (files.empty()) return {};
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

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
