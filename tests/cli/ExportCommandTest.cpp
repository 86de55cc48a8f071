// zonewright-cli formats and export.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliTestSupport.h"
#include "project/ProjectFile.h"

using zw::test::Cli;
using zw::test::Ok;

namespace zw::cli {
namespace {

// Fixture: each test gets a fresh temporary folder with a project "Схема" and a table of two
// templates compiled from it. Later tests can then pick a template by number and hit the
// several-template case.
class ExportCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project, table;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        project = dir.filePath("scheme.tpz");
        // Zone 1 gets GridX 4, a zone position that the sod-table export later reports it cannot
        // hold (the "положения локаций" warning checked below).
        TRmg t = test::TwoPlayers("Схема");
        t.Zones[1].GridX = 4;
        ASSERT_TRUE(Ok(SaveProjectFile(project.toStdString(), t)));
        // A table of two templates.
        table = dir.filePath("rmg.txt");
        // The first compile creates the table with the template under its own name as #1. The
        // second, with --add and --name, appends the same project as "Вторая", #2. An ASSERT in
        // SetUp ends the test before its body runs.
        ASSERT_EQ(Cli({"compile", project, table}).code, kOk);
        ASSERT_EQ(Cli({"compile", project, table, "--name", "Вторая", "--add"}).code, kOk);
    }
    // Only builds a path in the temporary folder from a UTF-8 name; the file need not exist.
    QString Out(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST(FormatsCommand, ListsEveryFormatWithItsPatternsAndAbilities) {
    const test::CliRun text = Cli({"formats"});
    ASSERT_EQ(text.code, kOk) << text.err;
    // Each line holds the id, the display name, the space-separated patterns and the abilities,
    // separated by tabs, for six formats in a fixed order.
    EXPECT_EQ(text.out,
              "sod-table\tТаблица шаблонов игры\t*.txt\tчтение шаблонов, запись одного шаблона, добавление и замена в "
              "файле многих шаблонов\n"
              "project\tПроект шаблона\t*.tpz\tчтение шаблонов, запись одного шаблона\n"
              "png\tИзображение PNG\t*.png\tзапись одного шаблона\n"
              "svg\tИзображение SVG\t*.svg\tзапись одного шаблона\n"
              "sheet-html\tСтраница шаблона HTML\t*.html *.htm\tзапись одного шаблона\n"
              "json\tШаблон в JSON\t*.json\tзапись одного шаблона\n");

    const test::CliRun json = Cli({"formats", "--json"});
    ASSERT_EQ(json.code, kOk) << json.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    const QJsonArray formats = doc.array();
    // The JSON array keeps the same order as the text, so index 4 is sheet-html with two patterns
    // and index 5 is json. Abilities appear there as ids rather than words.
    ASSERT_EQ(formats.size(), 6);
    EXPECT_EQ(formats[0].toObject()["id"].toString(), "sod-table");
    EXPECT_EQ(formats[0].toObject()["abilities"].toArray(), QJsonArray({"read", "write-one", "write-into-many"}));
    EXPECT_EQ(formats[4].toObject()["patterns"].toArray(), QJsonArray({"*.html", "*.htm"}));
    EXPECT_EQ(formats[5].toObject()["name"].toString(), QString::fromUtf8("Шаблон в JSON"));

    // formats takes no operands; any extra one is a usage error.
    EXPECT_EQ(Cli({"formats", "extra"}).code, kUsage);
}

TEST_F(ExportCommand, ByIdAndByTheOutputsName) {
    // A project to a table and back: the same zones and connections.
    const QString txt = Out("one.txt");
    // The sod-table format succeeds and reports the written file on stdout. What it has to drop
    // goes to stderr as a warning, not as a failure.
    test::CliRun r = Cli({"export", project, "--format", "sod-table", txt});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "записан " + txt.toStdString() + " (sod-table)\n");
    EXPECT_NE(r.err.find("положения локаций"), std::string::npos) << "what a table cannot hold: " << r.err;
    // rfind at position 0 tests a prefix: the exported table lists the template as #1, named
    // Схема.
    EXPECT_EQ(Cli({"list", txt}).out.rfind("1\tСхема\t", 0), 0u);

    // A table's template picked by --template, by the name's extension.
    const QString back = Out("back.tpz");
    // --template "#2" picks by number from a two-template table. With no --format, the .tpz
    // extension chooses the project format.
    r = Cli({"export", table, "--template", "#2", back});
    ASSERT_EQ(r.code, kOk) << r.err;
    Result<TRmg> read = LoadProjectFile(back.toStdString());
    ASSERT_TRUE(Ok(read));
    EXPECT_EQ(read->Name, "Вторая");
    EXPECT_EQ(read->Zones.size(), 2u);

    // The JSON is dump's; a picture and a page are drawn.
    const QString json = Out("scheme.JSON");
    // The extension match ignores case: "scheme.JSON" is taken as json.
    ASSERT_EQ(Cli({"export", project, json}).code, kOk);
    EXPECT_EQ(test::Read(json), Cli({"dump", project}).out);
    ASSERT_EQ(Cli({"export", project, Out("scheme.svg")}).code, kOk);
    EXPECT_EQ(test::Read(Out("scheme.svg")).substr(0, 5), "<?xml");
    // With --format given, an output named "page" needs no extension.
    ASSERT_EQ(Cli({"export", project, "--format=sheet-html", Out("page")}).code, kOk);
    EXPECT_EQ(test::Read(Out("page")).substr(0, 15), "<!DOCTYPE html>");
    ASSERT_EQ(Cli({"export", project, Out("scheme.png")}).code, kOk);
    // A PNG file starts with one byte followed by "PNG", hence substr(1, 3).
    EXPECT_EQ(test::Read(Out("scheme.png")).substr(1, 3), "PNG");
}

TEST_F(ExportCommand, RefusesAnUnknownOrUnclearFormatAsAUsageError) {
    struct Case {
        QStringList args;
        std::string message;
    };
    const Case cases[] = {
        {{"--format", "bmp", Out("a.png")}, "неизвестный формат «bmp»"},
        {{Out("a.xyz")}, "по имени " + Out("a.xyz").toStdString() + " не понять формат; укажите его"},
        {{Out("noextension")}, "не понять формат"},
        {{}, "ожидаются ФАЙЛ и РЕЗУЛЬТАТ"},
    };
    for (const Case& c : cases) {
        // Each case's arguments follow "export <project>". Every case must exit with kUsage, name
        // its fault, and repeat the usage line on stderr, leaving stdout empty.
        const test::CliRun r = Cli(QStringList{"export", project} + c.args);
        EXPECT_EQ(r.code, kUsage) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("export ФАЙЛ"), std::string::npos) << "the usage line: " << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // The unknown-format case stops before any output is created.
    EXPECT_FALSE(QFile::exists(Out("a.png")));
    // A table of several templates without --template.
    EXPECT_EQ(Cli({"export", table, Out("b.tpz")}).code, kUsage);
    EXPECT_FALSE(QFile::exists(Out("b.tpz")));
    // The input itself as the output.
    EXPECT_EQ(Cli({"export", project, "--force", project}).code, kUsage);
}

TEST_F(ExportCommand, AnExistingOutputIsReplacedOnlyWithForceAndOnlyWhole) {
    const QString out = Out("old.json");
    test::Write(out, "old");
    // Without --force an existing output is left alone. This counts as a file error (kFileError),
    // not a usage error, and the message points to --force.
    test::CliRun r = Cli({"export", project, out});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(test::Read(out), "old");

    // A template the table refuses: nothing is written.
    TRmg bad = test::TwoPlayers("tab\tname");
    ASSERT_TRUE(Ok(SaveProjectFile(project.toStdString(), bad)));
    const QString txt = Out("old.txt");
    test::Write(txt, "old");
    r = Cli({"export", project, "--force", txt});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_EQ(r.err.rfind("zonewright-cli: export: ", 0), 0u) << r.err;
    EXPECT_EQ(test::Read(txt), "old");

    // --force is accepted after the output as well as before it.
    r = Cli({"export", project, out, "--force"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(test::Read(out).substr(0, 1), "{");
}

}  // namespace
}  // namespace zw::cli
