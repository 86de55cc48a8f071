// What a newcomer meets first: commands that say what they wrote, a table
// given for a project, a mistyped command, a size the zones do not fit in.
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

// Fixture: P gives a path in a fresh temporary folder. Save writes a project there and returns its
// path; it records a failure with EXPECT and does not stop the test.
class FirstUse : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    QString Save(const QString& name, const TRmg& t) {
        EXPECT_TRUE(Ok(SaveProjectFile(P(name).toStdString(), t)));
        return P(name);
    }
};

TEST_F(FirstUse, EveryCommandThatWritesSaysWhatItDid) {
    TRmg three = TwoPlayers("Duel");
    // A third zone makes every written project report "локаций: 3".
    three.Zones.push_back(DefaultZone);
    const QString project = Save("a.tpz", three);
    const QString table = P("t.txt");
    struct Step {
        QStringList args;
        const char* out;
    } steps[] = {
        {{"compile", project, table}, "добавлен как #1 (Duel)\n"},
        {{"compile", project, table, "--name", "Second"}, "добавлен как #2 (Second)\n"},
        {{"compile", project, table, "--name", "Third"}, "добавлен как #3 (Third)\n"},
        // A replaced template goes to the end of the table.
        {{"compile", project, table}, "заменён #1, теперь это #3 (Duel)\n"},
        {{"compile", project, table, "--add", "--name", "second"}, "добавлен как #4 (second)\n"},
        {{"compile", project, table, "--replace", "#2", "--name", "Fifth"}, "заменён #2, теперь это #4 (Fifth)\n"},
        {{"import", table, "Duel", P("out.tpz")}, ""},
        {{"layout", P("out.tpz")}, ""},
        {{"layout", P("out.tpz"), P("tidy.tpz")}, ""},
        {{"delete", table, "#2"}, "удалён #2 (Duel)\n"},
        {{"delete", table, "Fifth", "#1"}, "удалены #1 (Second), #3 (Fifth)\n"},
        {{"delete", table, "--all"}, "удалены все шаблоны таблицы: 1\n"},
    };
    // The steps share one table and run in order. Trace: Duel #1, Second #2, Third #3. Recompiling
    // Duel moves it to the end, giving Second, Third, Duel. "second" is then added as #4.
    // Replacing #2 (Third) as Fifth moves it to the end: Second, Duel, second, Fifth. Deleting #2
    // removes Duel. "Fifth #1" then removes #1 and #3, which leaves one template for --all.
    for (const Step& s : steps) {
        const CliRun r = Cli(s.args);
        ASSERT_EQ(r.code, 0) << s.args.join(' ').toStdString() << ": " << r.err;
        EXPECT_EQ(r.err, "") << s.args.join(' ').toStdString();
        // An empty expected text means a project was written. For import (four arguments) that
        // file is args[3]; otherwise it is the last argument, which for a one-argument layout is
        // the input rewritten in place.
        const std::string expected =
            *s.out ? std::string(s.out)
                   : "записан " + (s.args.size() == 4 ? s.args[3] : s.args.back()).toStdString() + " (локаций: 3)\n";
        EXPECT_EQ(r.out, expected) << s.args.join(' ').toStdString();
    }
    EXPECT_TRUE(ScanTemplates(Read(table)).empty());
}

TEST_F(FirstUse, ATableWhereAProjectIsExpectedIsNamedSo) {
    const QString project = Save("a.tpz", TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", project, P("t.txt")}).code, 0);
    const std::string table = Read(P("t.txt"));
    // Each of these commands needs a project but is given a table. Each must exit 3 with the hint
    // to import first, instead of the generic load failure, and write nothing.
    const QStringList commands[] = {
        {"check", P("t.txt")},
        {"dump", P("t.txt")},
        {"layout", P("t.txt")},
        {"render", P("t.txt"), P("x.png")},
        {"compile", P("t.txt"), P("u.txt")},
    };
    for (const QStringList& args : commands) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 3) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("t.txt: это таблица шаблонов; сначала импортируйте шаблон"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Не удалось загрузить"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The table is unchanged, and neither render nor compile created its output.
    EXPECT_EQ(Read(P("t.txt")), table);
    EXPECT_FALSE(QFile::exists(P("x.png")));
    EXPECT_FALSE(QFile::exists(P("u.txt")));
    // A text that lists no template is no table to import from.
    Write(P("notes.txt"), "just words\r\n");
    const CliRun r = Cli({"check", P("notes.txt")});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("Не удалось загрузить файл шаблона!"), std::string::npos) << r.err;
}

TEST(CliUnknownCommand, SuggestsTheNearestAndPrintsOneUsageLine) {
    // An unknown command exits 2 with exactly two stderr lines: the typed word in «» quotes, plus
    // a suggestion when one is near, and then the usage line. The cases cover a missing letter,
    // swapped letters, capitals, and a missing or extra final letter; "frobnicate" and "x" get no
    // suggestion.
    struct Case {
        const char* typed;
        const char* nearest;  // none when empty
    } cases[] = {{"lst", "list"},   {"lsit", "list"},    {"LIST", "list"},   {"imprt", "import"},
                 {"stat", "stats"}, {"sheets", "sheet"}, {"frobnicate", ""}, {"x", ""}};
    for (const Case& c : cases) {
        const CliRun r = Cli({c.typed, "t.txt"});
        EXPECT_EQ(r.code, 2) << c.typed;
        EXPECT_EQ(r.out, "");
        const QStringList lines = QString::fromStdString(r.err).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << r.err;
        EXPECT_TRUE(lines[0].contains(QString("«%1»").arg(c.typed))) << r.err;
        if (*c.nearest)
            EXPECT_TRUE(lines[0].endsWith(QString("может быть, «%1»?").arg(c.nearest))) << r.err;
        else
            EXPECT_FALSE(lines[0].contains("может быть")) << r.err;
        EXPECT_TRUE(lines[1].startsWith("использование: zonewright-cli КОМАНДА")) << r.err;
    }
}

TEST_F(FirstUse, NamesWithControlBytesNeverReachATable) {
    // A NUL byte in a name would leave the table unreadable as text.
    Save("nul.tpz", TwoPlayers(std::string("A\0B", 3)));
    Save("bell.tpz", TwoPlayers("Ring\x07"));
    const QString good = Save("good.tpz", TwoPlayers("Good"));
    ASSERT_EQ(Cli({"compile", good, P("t.txt")}).code, 0);
    const std::string table = Read(P("t.txt"));
    // A control character that comes from a project file fails the check (1). One given through
    // --name is a usage error (2). "A\x01" "B" is split so that B is not read as a further hex
    // digit of the escape.
    struct Case {
        QStringList args;
        int code;
    } cases[] = {
        {{"compile", P("nul.tpz"), P("t.txt")}, 1},
        {{"compile", P("bell.tpz"), P("t.txt")}, 1},
        {{"compile", P("nul.tpz"), P("new.txt")}, 1},
        {{"compile", good, P("t.txt"), "--name",
          "A\x01"
          "B"},
         2},
        {{"compile", good, P("t.txt"), "--name", "\x1b[31m"}, 2},
    };
    for (const Case& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find("управляющие символы"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The existing table is unchanged and still lists, and the refused compile never created
    // new.txt.
    EXPECT_EQ(Read(P("t.txt")), table);
    EXPECT_FALSE(QFile::exists(P("new.txt")));
    EXPECT_EQ(Cli({"list", P("t.txt")}).code, 0);
}

}  // namespace
