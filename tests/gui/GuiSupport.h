// Shared pieces of the window tests: a window made with scripted prompts,
// an in-memory file association and a recording opener, and a few
// templates and files.
#pragma once

#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "desktop/FileAssociation.h"
#include "editor/MainWindow.h"
#include "project/ProjectFile.h"
#include "support/Application.h"
#include "support/FakeDialogs.h"
#include "support/FakePrompts.h"
#include "support/ResultAssert.h"

namespace zw::test {

// Shortcuts work in the active window only.
inline void ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

struct Harness {
    FakePrompts prompts;
    zw::InMemoryFileAssociation association;
    QStringList opened;
    bool openerSucceeds = true;  // what the desktop's opener reports
    std::unique_ptr<zw::MainWindow> window;

    Harness() { prompts.strict = true; }

    zw::MainWindow& Start(QStringList args = {}, QString program = QStringLiteral("/opt/zw/zonewright")) {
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
        window = std::make_unique<zw::MainWindow>(env);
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
    QString path = QDir(dir.path()).filePath(file);
    EXPECT_TRUE(Ok(zw::SaveProjectFile(path.toStdString(), t)));
    return path;
}

inline QString Caption(const std::string& name) { return QStringLiteral("Зоноплан - ") + QString::fromStdString(name); }

}  // namespace zw::test
