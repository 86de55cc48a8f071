// Shared pieces of the window tests: the application object, a scripted
// Prompts, a scripted DialogHost and a window factory.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "dialogs/Prompts.h"
#include "editor/DialogHost.h"
#include "editor/FileAssociation.h"
#include "editor/MainWindow.h"
#include "project/ProjectFile.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zwtest {

// Shortcuts work in the active window only.
inline void ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "zw_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers questions and file dialogs from queues; records every message.
// An unexpected question or dialog fails the test.
class FakePrompts : public zw::Prompts {
public:
    void Information(const QString& text) override { infos << text; }
    void Error(const QString& text) override { errors << text; }
    Answer Confirm(const QString& text) override { return Next(text); }
    Answer ConfirmWithCancel(const QString& text) override { return Next(text); }
    QString OpenFileName(const QString& filter) override { return NextPath(filter, openFilters); }
    QString SaveFileName(const QString& filter) override { return NextPath(filter, saveFilters); }

    std::deque<Answer> answers;
    std::deque<QString> paths;  // an empty path cancels the dialog
    QStringList questions, infos, errors, openFilters, saveFilters;

private:
    Answer Next(const QString& text) {
        questions << text;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString NextPath(const QString& filter, QStringList& log) {
        log << filter;
        if (paths.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << filter.toStdString();
            return {};
        }
        QString p = paths.front();
        paths.pop_front();
        return p;
    }
};

// The template dialog renames the template (or is cancelled).
class FakeDialogs : public zw::DialogHost {
public:
    bool EditZone(zw::TZone&) override { return false; }
    bool EditConnection(zw::TConnection&, bool) override { return false; }
    bool EditTemplate(zw::TRmg& t) override {
        ++templateDialogs;
        if (nextName.empty())
            return false;
        t.Name = nextName;
        return true;
    }
    int TemplateTable(zw::TemplateTableSession& session, zw::TableDialogMode mode, QString& name) override {
        return table ? table(session, mode, name) : 0;
    }

    std::string nextName;  // empty: the dialog is cancelled
    // The template table dialog: acts on the session, returns the result.
    std::function<int(zw::TemplateTableSession&, zw::TableDialogMode, QString&)> table;
    int templateDialogs = 0;
};

struct Harness {
    FakePrompts prompts;
    zw::InMemoryFileAssociation association;
    QStringList opened;
    bool openerSucceeds = true;  // what the desktop's opener reports
    std::unique_ptr<zw::TForm1> window;

    zw::TForm1& Start(QStringList args = {}, QString program = QStringLiteral("/opt/zw/zonewright")) {
        App();
        zw::MainWindowEnvironment env;
        env.prompts = &prompts;
        env.association = &association;
        env.openDocument = [this](const QString& p) {
            opened << p;
            return openerSucceeds;
        };
        env.programPath = program;
        env.arguments = std::move(args);
        window = std::make_unique<zw::TForm1>(env);
        return *window;
    }
};

inline zw::TRmg TemplateNamed(const std::string& name, int zones = 0) {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = name;
    for (int i = 0; i < zones; ++i) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = 3 * i;
        t.Zones.push_back(z);
    }
    return t;
}

inline QString SaveTemp(const QTemporaryDir& dir, const QString& file, const zw::TRmg& t) {
    const QString path = QDir(dir.path()).filePath(file);
    std::string error;
    EXPECT_TRUE(zw::SaveProjectFile(path.toStdString(), t, error)) << error;
    return path;
}

inline QString Caption(const std::string& name) {
    return QStringLiteral("Зоноплан - ") + QString::fromStdString(name);
}

}  // namespace zwtest
