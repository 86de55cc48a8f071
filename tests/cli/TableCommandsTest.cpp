#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <sstream>

#include "cli/Commands.h"
#include "model/Check.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

// compile finds header.txt in the program's folder, which needs an
// application object (another suite of this program may have made one).
void App()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "zw_cli_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

struct CliRun {
    int code;
    std::string out, err;
};

CliRun Cli(QStringList args)
{
    App();
    std::ostringstream out, err;
    const int code = cli::RunCli(args, {out, err});
    return {code, out.str(), err.str()};
}

std::string Read(const QString& path)
{
    std::string data, error;
    ReadWholeFile(path.toStdString(), data, error);
    return data;
}

void Write(const QString& path, const std::string& data)
{
    std::string error;
    ASSERT_TRUE(WriteWholeFile(path.toStdString(), data, error)) << error;
}

TRmg TwoPlayers(const std::string& name)
{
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

class TableCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const char* name) const { return dir.filePath(name); }
    void SaveProject(const char* file, const TRmg& t)
    {
        std::string error;
        ASSERT_TRUE(SaveProjectFile(P(file).toStdString(), t, error)) << error;
    }
};

const std::string kHead = "h\t\t\t\r\n";
std::string Tpl(const std::string& name) { return name + "\t4\t9\t\r\n"; }

}  // namespace

TEST_F(TableCommands, ListPrintsNumberNameOffsetLength)
{
    Write(P("t.txt"), kHead + Tpl("One") + Tpl("Tw\no") + Tpl("\xD0\xE0\xE7"));
    const CliRun r = Cli({"list", P("t.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\tOne\t6\t10\n2\tTwo\t16\t11\n3\tРаз\t27\t10\n");
    Write(P("empty.txt"), kHead);
    EXPECT_EQ(Cli({"list", P("empty.txt")}).code, 1);
    EXPECT_EQ(Cli({"list", P("missing.txt")}).code, 3);
    EXPECT_EQ(Cli({"list"}).code, 2);
}

TEST_F(TableCommands, CompileIntoNewAndExistingTables)
{
    SaveProject("a.tpz", TwoPlayers("Duel"));
    const std::string projectBytes = Read(P("a.tpz"));
    // A new table starts from header.txt beside the program.
    CliRun r = Cli({"compile", P("a.tpz"), P("new.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string header = Read(QString(ZW_BIN_DIR) + "/header.txt");
    const std::string created = Read(P("new.txt"));
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(created.compare(0, header.size(), header), 0);
    ASSERT_EQ(ScanTemplates(created).size(), 1u);
    EXPECT_EQ(Read(P("a.tpz")), projectBytes);

    // An existing table: the same name (A-Z case aside) is replaced and moves to the end.
    Write(P("t.txt"), kHead + Tpl("DUEL") + Tpl("Other") + Tpl("duel"));
    r = Cli({"compile", P("a.tpz"), P("t.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string after = Read(P("t.txt"));
    const std::string kept = kHead + Tpl("Other") + Tpl("duel");
    EXPECT_EQ(after.substr(0, kept.size()), kept);
    const auto list = ScanTemplates(after);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].TemplateName, "Duel");

    r = Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "Новый"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ScanTemplates(Read(P("t.txt"))).back().TemplateName, "\xCD\xEE\xE2\xFB\xE9");
}

TEST_F(TableCommands, CompileRefusesWithoutWriting)
{
    TRmg bad = TwoPlayers("Bad");
    bad.Zones[1].Owner = 0;  // a start zone without owner
    SaveProject("bad.tpz", bad);
    SaveProject("good.tpz", TwoPlayers("Good"));
    Write(P("t.txt"), kHead + Tpl("A"));
    struct Case {
        QStringList args;
        int code;
    } cases[] = {
        {{"compile", P("bad.tpz"), P("t.txt")}, 1},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", "a\tb"}, 2},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", "日本"}, 2},
        {{"compile", P("good.tpz"), P("t.txt"), "--name"}, 2},
        {{"compile", P("good.tpz")}, 2},
        {{"compile", P("none.tpz"), P("t.txt")}, 3},
        {{"compile", P("good.tpz"), P("no/such/dir/t.txt")}, 3},
    };
    for (const Case& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(Read(P("t.txt")), kHead + Tpl("A"));
    }
}

TEST_F(TableCommands, ImportByNumberOrName)
{
    SaveProject("a.tpz", TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "First"}).code, 0);
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    for (QString which : {"#2", "Duel", "dUEL"}) {
        const CliRun r = Cli({"import", P("t.txt"), which, P("out.tpz")});
        ASSERT_EQ(r.code, 0) << r.err;
        const ProjectReadResult back = LoadProjectFile(P("out.tpz").toStdString());
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.tmpl.Name, "Duel");
        EXPECT_EQ(back.tmpl.Zones.size(), 2u);
        EXPECT_TRUE(chkerror(back.tmpl).ok);
    }
    // The same layout every time.
    Cli({"import", P("t.txt"), "#1", P("x.tpz")});
    Cli({"import", P("t.txt"), "#1", P("y.tpz")});
    EXPECT_EQ(Read(P("x.tpz")), Read(P("y.tpz")));
    for (QString missing : {"#0", "#3", "#", "Nope", "#99999999999999"})
        EXPECT_EQ(Cli({"import", P("t.txt"), missing, P("z.tpz")}).code, 1) << missing.toStdString();
    EXPECT_FALSE(QFile::exists(P("z.tpz")));
    EXPECT_EQ(Cli({"import", P("t.txt"), "#1"}).code, 2);
}

TEST_F(TableCommands, DeleteNamedOrAll)
{
    const std::string a = Tpl("A"), b = Tpl("B"), c = Tpl("C");
    Write(P("t.txt"), kHead + a + b + c);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "#3", "b", "C"}).code, 0);
    EXPECT_EQ(Read(P("t.txt")), kHead + a);

    Write(P("t.txt"), kHead + a + b + c);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "A", "Missing"}).code, 1);
    EXPECT_EQ(Read(P("t.txt")), kHead + a + b + c);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "--all", "A"}).code, 2);
    EXPECT_EQ(Cli({"delete", P("t.txt")}).code, 2);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "--all"}).code, 0);
    EXPECT_EQ(Read(P("t.txt")), kHead);
    EXPECT_EQ(Cli({"delete", P("t.txt"), "--all"}).code, 1);
    EXPECT_EQ(Read(P("t.txt")), kHead);
}

TEST(TableCommandHelp, EveryTableCommandPrintsItsUsage)
{
    for (const char* command : {"list", "compile", "import", "delete"}) {
        const CliRun r = Cli({command, "--help"});
        EXPECT_EQ(r.code, 0) << command;
        EXPECT_EQ(r.out.rfind(std::string("usage: zonewright-cli ") + command, 0), 0u) << r.out;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}
