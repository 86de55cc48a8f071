// Running zonewright-cli in the tests: in process through RunCli, or as the
// built program when a test needs a process of its own (locks, signals,
// limits, Qt's own messages).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "i18n/Language.h"
#include "model/Template.h"
#include "project/FileIo.h"
#include "support/Application.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"

namespace zw::test {

struct CliRun {
    int code;
    std::string out, err;
};

inline CliRun Cli(const QStringList& args) {
    // Commands find header.txt in the program's folder. The texts are those
    // of the tool without an English locale: its own Russian ones and
    // Qt's in Russian.
    static const bool russian = InstallTranslations(App(), Language::Russian);
    (void)russian;
    std::ostringstream out, err;
    const int code = cli::RunCli(args, {out, err});
    return {code, out.str(), err.str()};
}

inline std::string Read(const QString& path) {
    const Result<std::string> data = ReadWholeFile(path.toStdString());
    return data ? *data : std::string();
}

inline void Write(const QString& path, const std::string& data) {
    ASSERT_TRUE(Ok(WriteWholeFile(path.toStdString(), data)));
}

// Sets a cell of the first row of template #1 of a table (columns from 0).
inline void SetFirstRowCell(std::string& table, int column, const std::string& value) {
    const TTemplateInside entry = ScanTemplates(table).front();
    size_t begin = static_cast<size_t>(entry.StartOffset);
    for (int c = 0; c < column; ++c)
        begin = table.find('\t', begin) + 1;
    table.replace(begin, table.find('\t', begin) - begin, value);
}

// A template that passes the check: two start zones joined by one connection.
inline TRmg TwoPlayers(const std::string& name) {
    TRmg t = DefaultTemplate;
    t.Name = name;
    for (int p = 1; p <= 2; ++p) {
        TZone z = DefaultZone;
        z.ZoneKind = 0;
        z.Owner = p;
        t.Zones.push_back(z);
    }
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 1;
    t.Connections.push_back(c);
    return t;
}

// Renames the last template of the table in `path` to `name` (bytes as
// they are), as another program could: for names this one refuses to write,
// such as names with control characters.
inline void RenameLastTemplate(const QString& path, const std::string& name) {
    std::string table = Read(path);
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    ASSERT_FALSE(list.empty());
    const size_t start = static_cast<size_t>(list.back().StartOffset);
    table.replace(start, table.find('\t', start) - start, name);
    Write(path, table);
}

inline QString CliProgram() { return QString::fromStdString(zw::test::BinDir()) + "/zonewright-cli"; }

// Skips the test when the program has not been built beside the tests.
#define ZW_NEED_CLI_PROGRAM()                                                                                         \
    do {                                                                                                              \
        if (!QFile::exists(::zw::test::CliProgram()))                                                                 \
            GTEST_SKIP() << "zonewright-cli is not built in " << zw::test::BinDir() << "; build it to run this test"; \
    } while (false)

struct ProcessRun {
    bool exitedNormally;
    int code;
    std::string out, err;
};

// Starts the program; `setUp` runs in the child before it starts.
inline void StartCli(QProcess& p, const QStringList& args,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     std::function<void()> setUp = {}) {
    App();
    p.setProcessEnvironment(env);
    if (setUp)
        p.setChildProcessModifier(setUp);
    p.start(CliProgram(), args);
}

inline ProcessRun Finish(QProcess& p) {
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit, p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

inline ProcessRun RunCliProgram(const QStringList& args,
                                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                                std::function<void()> setUp = {}) {
    QProcess p;
    StartCli(p, args, env, std::move(setUp));
    return Finish(p);
}

}  // namespace zw::test
