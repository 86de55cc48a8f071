// A Prompts that answers questions and file dialogs from a script and
// records everything it was shown, so no test blocks on a message box.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/Strings.h"
#include "workflow/Prompts.h"

namespace zw::test {

class FakePrompts : public Prompts {
public:
    struct Shown {
        QString kind;  // "info", "error", "confirm", "confirm3", "open", "save"
        QString text;  // the message, or the file dialog's filter
    };
    // Everything shown, in order, and the same by kind.
    std::vector<Shown> shown;
    QStringList infos, errors, questions, openFilters, saveFilters;

    // Answers to Confirm / ConfirmWithCancel, in order. When none is left:
    // `answer` decides when set; otherwise No (Cancel and a failed test when
    // strict).
    std::deque<Answer> answers;
    std::function<Answer(const QString& question)> answer;
    // Paths the file dialogs return, in order; an empty one cancels. When
    // none is left: cancelled (and a failed test when strict).
    std::deque<QString> files;
    // Filters the save dialogs leave chosen, in order; when none is left,
    // the first one offered.
    std::deque<QString> chosenFilters;
    // Whether the save dialog, when told to, asks about replacing the
    // existing file it returns (as Qt's and the desktops' dialogs do); the
    // user is taken to have agreed, since the dialog returned it. False
    // models a dialog that never asks.
    bool saveDialogAsksReplace = true;
    // What each save dialog was told about the replace question, in order.
    std::vector<ReplaceQuestion> saveQuestions;
    // An unexpected question or file dialog fails the test.
    bool strict = false;

    void Information(const QString& text) override { Record("info", text, infos); }
    void Error(const QString& text) override { Record("error", text, errors); }
    Answer Confirm(const QString& text) override { return Next("confirm", text); }
    Answer ConfirmWithCancel(const QString& text) override { return Next("confirm3", text); }
    QString OpenFileName(const QString& filter) override { return NextFile("open", filter, openFilters); }
    SaveChoice SaveFileName(const QString& filter, ReplaceQuestion question) override {
        saveQuestions.push_back(question);
        SaveChoice choice;
        choice.path = NextFile("save", filter, saveFilters);
        if (!chosenFilters.empty()) {
            choice.filter = chosenFilters.front();
            chosenFilters.pop_front();
        } else {
            choice.filter = filter.section(QStringLiteral(";;"), 0, 0);
        }
        choice.replaceConfirmed = saveDialogAsksReplace && question == ReplaceQuestion::Ask && !choice.path.isEmpty() &&
                                  QFileInfo::exists(choice.path);
        return choice;
    }

    // Kinds of what was shown, in order.
    std::vector<QString> Kinds() const {
        std::vector<QString> k;
        for (const Shown& s : shown)
            k.push_back(s.kind);
        return k;
    }

private:
    void Record(const char* kind, const QString& text, QStringList& log) {
        shown.push_back({kind, text});
        log << text;
    }
    Answer Next(const char* kind, const QString& text) {
        Record(kind, text, questions);
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (answer)
            return answer(text);
        if (!strict)
            return Answer::No;
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    QString NextFile(const char* kind, const QString& filter, QStringList& log) {
        Record(kind, filter, log);
        if (!files.empty()) {
            QString f = files.front();
            files.pop_front();
            return f;
        }
        if (strict)
            ADD_FAILURE() << "unexpected file dialog: " << filter.toStdString();
        return {};
    }
};

}  // namespace zw::test
