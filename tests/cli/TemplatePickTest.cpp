// Picking a template of a table on the command line: `#N` or a name, the
// same way in every command that picks one.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "CliTestSupport.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "table/Catalogue.h"

using namespace zw;
using namespace zw::test;

namespace {

class TemplatePick : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    // A table of templates with these names, in this order, and a project.
    void MakeTable(const QStringList& names) {
        ASSERT_TRUE(Ok(SaveProjectFile(P("a.tpz").toStdString(), TwoPlayers("Project"))));
        for (const QString& name : names) {
            const CliRun r = Cli({"compile", P("a.tpz"), P("t.txt"), "--add", "--name", name});
            ASSERT_EQ(r.code, 0) << r.err;
        }
    }

    // Every command that picks a template, picking `which`.
    std::vector<QStringList> Picking(const QString& which) const {
        return {
            {"compile", P("a.tpz"), P("t.txt"), "--replace", which},
            {"delete", P("t.txt"), which},
            {"import", P("t.txt"), which, P("out.tpz")},
            {"lint", P("t.txt"), "--template", which},
            {"stats", P("t.txt"), "--template", which},
            {"sheet", P("t.txt"), "--template", which, P("out.html")},
        };
    }
};

TEST_F(TemplatePick, ANameSeveralTemplatesShareIsRefusedEverywhere) {
    MakeTable({"Balance", "Other", "balance", "Balance", "1"});
    const std::string table = Read(P("t.txt"));
    const QStringList files = Files();
    for (const QStringList& args : Picking("Balance")) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        // The exact name is looked for first: #3 "balance" is not among them.
        EXPECT_NE(r.err.find("Balance (#1, #4)"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("'#1'"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << args.join(' ').toStdString();
        EXPECT_EQ(Read(P("t.txt")), table);
        EXPECT_EQ(Files(), files);
    }
    // Case aside, all three share it.
    const CliRun r = Cli({"delete", P("t.txt"), "BALANCE"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("(#1, #3, #4)"), std::string::npos) << r.err;

    // #N picks one of them; a name only one template has is still a name.
    CliRun picked = Cli({"stats", P("t.txt"), "--template", "#4"});
    EXPECT_EQ(picked.code, 0) << picked.err;
    picked = Cli({"import", P("t.txt"), "Other", P("other.tpz")});
    EXPECT_EQ(picked.code, 0) << picked.err;
    EXPECT_EQ(LoadProjectFile(P("other.tpz").toStdString())->Name, "Other");
    picked = Cli({"delete", P("t.txt"), "#4"});
    EXPECT_EQ(picked.code, 0) << picked.err;
    EXPECT_EQ(ScanTemplates(Read(P("t.txt"))).size(), 4u);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "Balance"}).code, 0);
    EXPECT_EQ(ScanTemplates(Read(P("t.txt"))).size(), 3u);
}

// lint's help, which gives its exit codes, tells what a name several
// templates share does: wrong usage (exit 2), the other files still linted.
TEST_F(TemplatePick, LintHelpTellsOfASharedName) {
    const std::string help = Cli({"lint", "--help"}).out;
    EXPECT_NE(help.find("Название из --template, которое носят несколько шаблонов таблицы, — неверный вызов"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("Код завершения: 2 при неверном вызове"), std::string::npos) << help;

    MakeTable({"Balance", "Balance"});
    const CliRun r = Cli({"lint", P("t.txt"), P("a.tpz"), "--template", "Balance"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("(#1, #2)"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(P("a.tpz").toStdString() + ": "), std::string::npos) << r.out;
}

TEST_F(TemplatePick, AMalformedNumberIsAUsageError) {
    MakeTable({"Alpha", "Beta"});
    const std::string table = Read(P("t.txt"));
    const QStringList files = Files();
    for (const char* bad : {"#abc", "#0", "#-1", "#", "#00", "#1x", "#+1"}) {
        for (const QStringList& args : Picking(bad)) {
            const CliRun r = Cli(args);
            EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
            EXPECT_NE(r.err.find("не номер шаблона"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("использование: zonewright-cli " + args[0].toStdString()), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
    EXPECT_EQ(Read(P("t.txt")), table);
    EXPECT_EQ(Files(), files);
    // A number past the last template is no usage error, only not there
    // (for lint, a table without the template asked for).
    for (const QStringList& args : Picking("#3")) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, args[0] == "lint" ? 3 : 1) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("нет шаблона #3"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Cli({"import", P("t.txt"), "#02", P("out.tpz")}).code, 0);
    EXPECT_EQ(LoadProjectFile(P("out.tpz").toStdString())->Name, "Beta");
}

TEST_F(TemplatePick, ANameOfDigitsSaysHowToWriteANumber) {
    MakeTable({"Alpha", "7", "Beta"});
    // `list` shows numbers without `#`; typed as they are, they are names.
    for (const QStringList& args : Picking("2")) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, args[0] == "lint" ? 3 : 1) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("нет шаблона 2"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("'#2'"), std::string::npos) << r.err;
    }
    const CliRun named = Cli({"import", P("t.txt"), "Nope", P("out.tpz")});
    EXPECT_EQ(named.code, 1);
    EXPECT_EQ(named.err.find("'#"), std::string::npos) << named.err;
    // No guessing: a template named "7" is picked by that name.
    const CliRun seven = Cli({"import", P("t.txt"), "7", P("out.tpz")});
    ASSERT_EQ(seven.code, 0) << seven.err;
    EXPECT_EQ(LoadProjectFile(P("out.tpz").toStdString())->Name, "7");
}

}  // namespace
