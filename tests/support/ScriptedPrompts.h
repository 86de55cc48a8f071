// A Prompts that answers questions and file dialogs from a script and
// records everything shown, for tests that must not block on a message box.
#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "dialogs/Prompts.h"

namespace zw::test {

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

}  // namespace zw::test
