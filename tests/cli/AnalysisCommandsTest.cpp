// lint and stats: the analysis of projects and tables on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

#include "CliTestSupport.h"
#include "analysis/Analyse.h"
#include "model/Cp1251.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;

namespace {

// Two start zones with a town each, four nodes apart and joined.
TRmg Clean(const std::string& name) {
    TRmg t = TwoPlayers(name);
    // TownMode 2 gives each zone a town.
    for (TZone& z : t.Zones)
        z.TownMode = 2;
    t.Zones[1].GridX = 4;
    return t;
}

// Clean, and a junction joined to nothing.
TRmg Lonely(const std::string& name) {
    TRmg t = Clean(name);
    TZone junction = DefaultZone;
    // Kind 2 is a junction, matching zone(2, ...) in HandChecked. No connection reaches it, which
    // gives lint's [isolated] warning for zone 3.
    junction.ZoneKind = 2;
    junction.GridX = 8;
    t.Zones.push_back(junction);
    return t;
}

// Lonely, with a third player without a start zone (an error whose
// message has a line break) and a connection from zone 2 to itself.
TRmg Faulty(const std::string& name) {
    TRmg t = Lonely(name);
    // Raising PlayerCountIndex to 1 makes lint expect a player 3, who has no start zone; that is
    // the error-level finding.
    t.PlayerCountIndex = 1;
    TConnection loop = DefaultConnection;
    // ZoneA and ZoneB are 0-based indexes, and lint numbers from 1, so this connection is reported
    // as connection 2 joining zone 2 to itself.
    loop.ZoneA = 1;
    loop.ZoneB = 1;
    t.Connections.push_back(loop);
    return t;
}

// A parse failure is reported together with the raw text but does not abort. The empty array
// returned then fails the later comparisons.
QJsonArray JsonArray(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // Printing the parse error and the raw output makes a malformed reply readable in the test
    // log.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    EXPECT_TRUE(doc.isArray()) << text;
    return doc.array();
}

// Same as JsonArray, for commands whose reply is one object, such as stats --json.
QJsonObject JsonObject(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    EXPECT_TRUE(doc.isObject()) << text;
    return doc.object();
}

// Builds the 1-based number arrays that lint and stats print for zones, connections and mines.
QJsonArray Numbers(std::initializer_list<int> values) {
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// SkipEmptyParts drops the empty piece after the final newline, so the count equals the number of
// printed lines.
QStringList Lines(const std::string& text) { return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts); }

class AnalysisCommands : public ::testing::Test {
protected:
    // Each test gets its own directory, which is removed with the fixture.
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    QString Save(const QString& name, const TRmg& t) {
        EXPECT_TRUE(Ok(SaveProjectFile(P(name).toStdString(), t)));
        return P(name);
    }
    // A table of Lonely projects named `names`, in order.
    QString Table(const QString& file, const QStringList& names) {
        // Every template is compiled from the same Lonely project, so each one yields the same
        // findings; only its name differs.
        const QString project = Save("table-source.tpz", Lonely("x"));
        for (const QString& name : names) {
            // A name with control characters can only come from another program.
            const bool control = std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
            // --add appends to the table, so the names become templates #1, #2, and so on in the
            // order given.
            EXPECT_EQ(Cli({"compile", project, P(file), "--add", "--name", control ? "Stand-in" : name}).code, 0);
            if (control)
                RenameLastTemplate(P(file), name.toStdString());
        }
        return P(file);
    }
};

TEST_F(AnalysisCommands, LintProjectsAsTextWithExitCodes) {
    const QString clean = Save("clean.tpz", Clean("Clean")), faulty = Save("faulty.tpz", Faulty("Faulty"));
    const std::string c = clean.toStdString(), f = faulty.toStdString();
    // Clean's two players are reported as equal. That is an info finding, which leaves the exit
    // code at 0.
    const std::string cleanLine = c + ": сведения: [symmetry] Равноценные игроки: 1, 2 (локации 1, 2)\n";
    const std::string faultyLines =
        f + ": ошибка: [players] Обнаружена логическая ошибка. У игрока 3 нет стартовой локации\n" + f +
        ": предупреждение: [isolated] Локация 3 не соединена ни с одной другой локацией (локации 3)\n" + f +
        ": предупреждение: [self-connection] Переход 2 соединяет локацию 2 с ней самой (локации 2; переходы 2)\n";

    CliRun r = Cli({"lint", clean});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, cleanLine);
    EXPECT_EQ(r.err, "");
    // Any error-level finding gives exit 1. The findings follow the order of the files on the
    // command line.
    r = Cli({"lint", clean, faulty});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, cleanLine + faultyLines);
    // Warnings alone leave the exit code 0.
    r = Cli({"lint", Save("lonely.tpz", Lonely("L"))});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("[isolated]"), std::string::npos) << r.out;

    // A file that cannot be read is one line on stderr; the others are still linted.
    Write(P("pic.png"), "\x89PNG\r\n\x1a\nrest");
    Write(P("empty.txt"), "h\t\t\t\r\n");
    Write(P("broken.tpz"), "TMPLv099garbage");
    // Unreadable files make the exit code 3, which takes precedence over the 1 that the faulty
    // project alone would give. The readable files are still printed in argument order.
    r = Cli({"lint", P("missing.tpz"), faulty, P("pic.png"), clean, P("empty.txt"), P("broken.tpz")});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, faultyLines + cleanLine);
    const QStringList errors = Lines(r.err);
    // Exactly one stderr line per unreadable file: four in all.
    ASSERT_EQ(errors.size(), 4) << r.err;
    for (const QString& name : {"missing.tpz", "pic.png", "empty.txt", "broken.tpz"})
        EXPECT_EQ(errors.filter(name).size(), 1) << name.toStdString() << ": " << r.err;
    // A file read as a table with no templates reports that no template was found.
    EXPECT_TRUE(errors.filter("empty.txt").front().contains("Не найдено ни одного шаблона!")) << r.err;

    // No file, an unknown option, or --json given twice are usage errors: code 2, nothing on
    // stdout, and the usage line on stderr.
    for (const QStringList& args :
         {QStringList{"lint"}, QStringList{"lint", "--bogus", clean}, QStringList{"lint", clean, "--json", "--json"}}) {
        r = Cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("использование: zonewright-cli lint ФАЙЛ..."), std::string::npos) << r.err;
    }
}

TEST_F(AnalysisCommands, LintJsonKeepsLineBreaksAndNumbersFromOne) {
    // Quotes in the name test JSON escaping of the template name.
    const QString faulty = Save("faulty.tpz", Faulty("Ошибочный \"1\""));
    CliRun r = Cli({"lint", "--json", faulty});
    EXPECT_EQ(r.code, 1) << r.err;
    const QJsonArray findings = JsonArray(r.out);
    ASSERT_EQ(findings.size(), 3) << r.out;
    const QJsonObject players = findings[0].toObject();
    // keys() is sorted, so this also requires exactly these eight keys and no others.
    EXPECT_EQ(players.keys(),
              (QStringList{"connections", "file", "id", "message", "name", "severity", "template", "zones"}));
    EXPECT_EQ(players["file"].toString(), faulty);
    // A project is not a table, so template is null rather than a number.
    EXPECT_TRUE(players["template"].isNull());
    EXPECT_EQ(players["name"].toString(), "Ошибочный \"1\"");
    EXPECT_EQ(players["id"].toString(), "players");
    EXPECT_EQ(players["severity"].toString(), "error");
    // In JSON the message keeps its carriage return between the sentences, while the text output
    // shows a space there.
    EXPECT_EQ(players["message"].toString(), "Обнаружена логическая ошибка.\rУ игрока 3 нет стартовой локации");
    EXPECT_EQ(players["zones"].toArray(), QJsonArray());
    const QJsonObject loop = findings[2].toObject();
    EXPECT_EQ(loop["id"].toString(), "self-connection");
    EXPECT_EQ(loop["severity"].toString(), "warning");
    // The loop is index 1 in the model and is reported as zone 2 and connection 2.
    EXPECT_EQ(loop["zones"].toArray(), Numbers({2}));
    EXPECT_EQ(loop["connections"].toArray(), Numbers({2}));

    r = Cli({"lint", "--json", Save("clean.tpz", Clean("C"))});
    EXPECT_EQ(r.code, 0);
    ASSERT_EQ(JsonArray(r.out).size(), 1);
    EXPECT_EQ(JsonArray(r.out)[0].toObject()["severity"].toString(), "info");
    // Nothing found, or nothing readable: still one array.
    TRmg quiet = Clean("Q");
    quiet.Zones[1].MonsterStrength = 1;  // players 1 and 2 differ: no symmetry finding
    r = Cli({"lint", "--json", Save("quiet.tpz", quiet)});
    EXPECT_EQ(r.code, 0) << r.err;
    // With no findings, lint still prints an empty array followed by a newline. A missing file
    // does the same but exits with 3.
    EXPECT_EQ(r.out, "[]\n");
    r = Cli({"lint", "--json", P("missing.tpz")});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "[]\n");
}

TEST_F(AnalysisCommands, LintTableTemplatesWithImportLosses) {
    QString table = Table("t.txt", {"First", "Second"});
    std::string bytes = Read(table);
    SetFirstRowCell(bytes, 16, "7");  // a column no project field keeps
    Write(table, bytes);
    // What the import reports it could not keep.
    GraphLayout layout;
    TRmg imported;
    ImportLosses losses;
    // The expected loss lines come from importing the same bytes directly, so they follow whatever
    // the importer reports.
    ASSERT_TRUE(Ok(ImportChosen(bytes, ScanTemplates(bytes).front(), layout, &losses), imported));

    CliRun r = Cli({"lint", table});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Lines are prefixed with the file, #N and the name, and are grouped per template. Only
    // template 1 has import losses, because only the first row was edited.
    QStringList expected{table +
                         "#1 First: предупреждение: [isolated] Локация 3 не соединена ни с одной другой "
                         "локацией (локации 3)"};
    for (const std::string& loss : losses.lines)
        expected << table + "#1 First: предупреждение: [import-loss] " + QString::fromStdString(loss);
    expected << table + "#1 First: сведения: [symmetry] Равноценные игроки: 1, 2 (локации 1, 2)"
             << table +
                    "#2 Second: предупреждение: [isolated] Локация 3 не соединена ни с одной другой "
                    "локацией (локации 3)"
             << table + "#2 Second: сведения: [symmetry] Равноценные игроки: 1, 2 (локации 1, 2)";
    EXPECT_EQ(Lines(r.out), expected);

    // --template accepts a number or a name, and "second" finds "Second", so name matching ignores
    // case.
    for (const QString& which : {"#2", "second"}) {
        r = Cli({"lint", table, "--template", which, "--json"});
        EXPECT_EQ(r.code, 0) << r.err;
        const QJsonArray findings = JsonArray(r.out);
        ASSERT_EQ(findings.size(), 2) << r.out;
        for (const QJsonValue& f : findings) {
            // In JSON, a table template carries its 1-based number.
            EXPECT_EQ(f.toObject()["template"].toInt(), 2);
            EXPECT_EQ(f.toObject()["name"].toString(), "Second");
        }
    }
    // A template number not in the table is a file error (code 3) for that table alone; the
    // project after it is still linted whole.
    r = Cli({"lint", table, "--template", "#3", Save("faulty.tpz", Faulty("F"))});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(Lines(r.out).size(), 3) << r.out;  // the project, whole
    EXPECT_EQ(r.out.find(table.toStdString()), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("#3"), std::string::npos) << r.err;
}

// A zone left without connections because the import skipped its passage
// entries says so; zones the table joins to nothing do not.
TEST_F(AnalysisCommands, LintSaysWhichZonesTheImportIsolated) {
    const QString table = Table("t.txt", {"Cut"});
    std::string bytes = Read(table);
    SetFirstRowCell(bytes, 76, "9");  // the passage 1-2 becomes 9-2: zone 9 does not exist
    Write(table, bytes);
    const CliRun r = Cli({"lint", table});
    EXPECT_EQ(r.code, 0) << r.err;
    // Builds the expected [isolated] line for a zone, with an optional cause inserted before the
    // zone list.
    const auto isolated = [&](const QString& zone, const QString& cause) {
        return table + "#1 Cut: предупреждение: [isolated] Локация " + zone +
               " не соединена ни с одной другой локацией" + cause + " (локации " + zone + ")";
    };
    const QStringList lines = Lines(r.out);
    // Only zone 2 still appears in the skipped 9-2 entry, so only it carries the cause. Zone 1
    // lost its link through the edit, and zone 3 never had one.
    EXPECT_TRUE(lines.contains(isolated("1", ""))) << r.out;
    EXPECT_TRUE(lines.contains(isolated("2", " (переходы не перенесены при импорте, см. import-loss)"))) << r.out;
    EXPECT_TRUE(lines.contains(isolated("3", ""))) << r.out;
    // The single skipped passage entry gives exactly one import-loss line.
    EXPECT_EQ(QString::fromStdString(r.out).count("[import-loss]"), 1) << r.out;
}

// What the game plays is no error: our own compiled output of a zone
// without monsters (and so without monster types) whose terrain follows a
// town it does not have lints clean.
TEST_F(AnalysisCommands, CompiledOutputLintsClean) {
    TRmg t = Clean("Plain");
    TZone empty = DefaultZone;
    // The new zone is appended as zone 3.
    empty.GridX = 2, empty.GridY = 4;
    empty.MonsterStrength = 0;
    empty.MonsterTypes = {};
    empty.TerrainMatchesTown = true;
    t.Zones.push_back(empty);
    TConnection link = DefaultConnection;
    // Joins zone 1 to the new zone so that it is not reported as isolated.
    link.ZoneA = 0, link.ZoneB = 2;
    t.Connections.push_back(link);
    // Without --add, compile writes t.txt as a table holding this single template.
    ASSERT_EQ(Cli({"compile", Save("plain.tpz", t), P("t.txt")}).code, 0);
    const CliRun r = Cli({"lint", P("t.txt")});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    // No error-level finding anywhere, although check 7 of the zone dialog would reject this zone.
    EXPECT_EQ(r.out.find("ошибка"), std::string::npos) << r.out;
    // The terrain-follows-a-missing-town condition is still reported, but as a non-error finding.
    EXPECT_NE(r.out.find("[terrain-without-town] Локация 3: Территория совпадает по типу с замком, которого нет"),
              std::string::npos)
        << r.out;
    // A zone with monster strength 0 gets no finding for having no monster types.
    EXPECT_EQ(r.out.find("no-monster-types"), std::string::npos) << r.out;
}

// A player's treasure zone with the player's town is where the player starts
// as well: it is listed, and territory and distances count from it.
TEST_F(AnalysisCommands, StatsCountOwnedTownZonesAsStarts) {
    TRmg t = Clean("Outpost");
    t.Connections.clear();  // player 1's start zone is reached through the outpost alone
    TZone outpost = DefaultZone;
    // A zone owned by player 1 and holding a town becomes zone 3, at GridX 12.
    outpost.Owner = 1, outpost.TownMode = 1, outpost.GridX = 12;
    TZone middle = DefaultZone;
    middle.GridX = 8;
    t.Zones.push_back(outpost);  // zone 3
    t.Zones.push_back(middle);   // zone 4
    TConnection a = DefaultConnection, b = DefaultConnection;
    // On 0-based indexes, a joins zone 2 to the middle zone 4 and b joins zone 4 to the outpost,
    // zone 3. Zone 1 has no connection.
    a.ZoneA = 1, a.ZoneB = 3;
    b.ZoneA = 3, b.ZoneB = 2;
    t.Connections.push_back(a);
    t.Connections.push_back(b);
    const QString project = Save("outpost.tpz", t);
    CliRun r = Cli({"stats", "--json", project});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonArray players = JsonObject(r.out)["players"].toArray();
    ASSERT_EQ(players.size(), 2);
    EXPECT_EQ(players[0].toObject()["ownedTownZones"].toArray(), Numbers({3}));
    EXPECT_EQ(players[1].toObject()["ownedTownZones"].toArray(), Numbers({}));
    // Zone 4 is one step from the outpost and one step from zone 2, so it is contested.
    EXPECT_EQ(players[0].toObject()["territory"].toArray(), Numbers({1, 3}));
    EXPECT_EQ(players[0].toObject()["contested"].toArray(), Numbers({4}));
    // Player 2 is two steps away: outpost to zone 4, then zone 4 to zone 2. That distance exists
    // only because the outpost counts as a start.
    EXPECT_EQ(players[0].toObject()["distance"].toObject(), (QJsonObject{{"2", 2}}));
    r = Cli({"stats", project});
    EXPECT_NE(r.out.find("Локации игрока с его городом        3        —\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Локация игрока с его городом считается его стартовой"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Игрок 1: территория 1, 3; спорные 1 (4)\n"), std::string::npos) << r.out;
}

// Every template of every shared real table gives, through lint, the
// findings of the analysis of its import.
TEST_F(AnalysisCommands, LintRealTables) {
    namespace fs = std::filesystem;
    std::vector<std::string> tables;
    std::error_code ec;
    // With no test-data directory, or no .txt files in it, the test is skipped rather than failed.
    if (fs::is_directory(zw::test::TestDataDir(), ec))
        for (const auto& e : fs::directory_iterator(zw::test::TestDataDir()))
            if (e.is_regular_file() && e.path().extension() == ".txt")
                tables.push_back(e.path().string());
    if (tables.empty())
        GTEST_SKIP() << "no real template tables in " << zw::test::TestDataDir();
    // Sorting makes the order of tables, and so the choice of the table used for --template,
    // independent of the directory order.
    std::sort(tables.begin(), tables.end());
    int templates = 0;
    bool choseOne = false;
    for (const std::string& path : tables) {
        const QString file = QString::fromStdString(path);
        const std::string bytes = Read(file);
        const std::vector<TTemplateInside> list = ScanTemplates(bytes);
        QJsonArray expected;
        bool errors = false;
        // Builds the exact JSON that lint should print by importing each template and running
        // Analyse directly. Indexes are turned 1-based, as lint prints them.
        for (size_t k = 0; k < list.size(); ++k) {
            GraphLayout layout;
            TRmg t;
            AnalysisOptions options;
            // The losses go into the options, so the expected findings include the same
            // import-loss entries that lint adds.
            ASSERT_TRUE(Ok(ImportChosen(bytes, list[k], layout, &options.importLosses), t)) << path;
            for (const Finding& f : Analyse(t, options)) {
                QJsonArray zones, connections;
                for (int z : f.zones)
                    zones.append(z + 1);
                for (int c : f.connections)
                    connections.append(c + 1);
                expected.append(QJsonObject{{"file", file},
                                            {"template", static_cast<int>(k + 1)},
                                            {"name", QString::fromStdString(Cp1251ToUtf8(list[k].TemplateName))},
                                            {"id", QString::fromStdString(f.id)},
                                            {"severity", SeverityName(f.severity)},
                                            {"message", QString::fromStdString(f.message)},
                                            {"zones", zones},
                                            {"connections", connections}});
                errors = errors || f.severity == Severity::Error;
            }
        }
        templates += static_cast<int>(list.size());
        const CliRun r = Cli({"lint", "--json", file});
        // Exit 3 when the file holds no template, 1 when any finding is an error, and 0 otherwise.
        EXPECT_EQ(r.code, list.empty() ? 3 : errors ? 1 : 0) << path << ": " << r.err;
        EXPECT_EQ(JsonArray(r.out), expected) << path;

        // Only the first table with at least two templates is used to test --template.
        if (list.size() < 2 || choseOne)
            continue;
        // One template of several: exactly its findings.
        choseOne = true;
        QJsonArray second;
        for (const QJsonValue& v : expected)
            if (v.toObject()["template"].toInt() == 2)
                second.append(v);
        const CliRun one = Cli({"lint", "--json", "--template", "#2", file});
        EXPECT_EQ(JsonArray(one.out), second) << path;
        const CliRun text = Cli({"lint", "--template", "#2", file});
        // The text output has one line per finding, and each starts with the file and #2.
        EXPECT_EQ(Lines(text.out).size(), second.size()) << path;
        for (const QString& line : Lines(text.out))
            EXPECT_TRUE(line.startsWith(file + "#2 ")) << line.toStdString();
    }
    EXPECT_GT(templates, 0);
    EXPECT_TRUE(choseOne) << "no real table holds several templates";
}

// Five zones worked out by hand. Start zones 1 (player 1) and 2 (player 2);
// treasure zones 3 (next to 1) and 4 (next to 2); junction 5 between 3 and
// 4. Connections: 1-3 guard 3000, 3-5 guard 5000, 5-4 one guard of 6000 and
// one wide passage, 4-2 guard 3000, and 1-2 a border guard of 8000.
TRmg HandChecked() {
    TRmg t = DefaultTemplate;
    t.Name = "Hand";
    // Clears treasure and mines, appends the zone, and returns a pointer to it. The pointer is
    // only valid until the next push_back.
    const auto zone = [&](int kind, int owner, int size, int townMode, int x, int y) {
        TZone z = DefaultZone;
        z.ZoneKind = kind;
        z.Owner = owner;
        z.Size = size;
        z.TownMode = townMode;
        z.Treasure = {};
        z.Mines = {};
        z.GridX = x;
        z.GridY = y;
        t.Zones.push_back(z);
        return &t.Zones.back();
    };
    for (int p = 1; p <= 2; ++p) {
        // Player 1 at GridX 0 and player 2 at GridX 8, both with TownMode 2, which the stats count
        // as a town with fort.
        TZone* start = zone(0, p, 20, 2, p == 1 ? 0 : 8, 0);
        start->Mines[0] = start->Mines[2] = 1;    // wood, ore
        // Treasure value is the mean of the two bounds times the count: (500 + 1500) / 2 × 2 =
        // 2000. The same rule gives 2000 for near1 and 1500 for near2.
        start->Treasure[0] = {500, 1500, 2};      // 2000
        start->MonsterStrength = p == 1 ? 1 : 3;  // weak, strong
    }
    TZone* near1 = zone(1, 0, 10, 0, 2, 2);
    // Index 6 is the last mine row of the stats table, which is why each territory shows one of it
    // and the start zones none.
    near1->Mines[6] = 1;
    near1->Treasure[0] = {1000, 3000, 1};    // 2000
    TZone* near2 = zone(1, 0, 10, 1, 6, 2);  // a town without fort
    near2->Mines[6] = 1;
    near2->Treasure[0] = {1000, 2000, 1};  // 1500
    zone(2, 0, 5, 0, 4, 4);
    // Returns a pointer into Connections that is valid only until the next connection is added.
    const auto connect = [&](int a, int b, int guard) {
        TConnection c = DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        c.Passages[0].GuardStrength = guard;
        t.Connections.push_back(c);
        return &t.Connections.back();
    };
    connect(0, 2, 3000);
    connect(2, 4, 5000);
    TConnection* wide = connect(4, 3, 6000);
    wide->PassageCount = 2;
    wide->Passages[1].PassageKind = 1;
    connect(3, 1, 3000);
    // PassageKind 2 makes the 1-2 link a border guard; routes through it are marked with * in the
    // stats.
    connect(0, 1, 8000)->Passages[0].PassageKind = 2;
    return t;
}

TEST_F(AnalysisCommands, StatsOfAHandCheckedTemplate) {
    const QString project = Save("hand.tpz", HandChecked());
    CliRun r = Cli({"stats", project});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Territory adds each start zone and its neighbouring treasure zone: size 20 + 10 = 30,
    // treasure 2000 + 2000 = 4000 for player 1 and 2000 + 1500 = 3500 for player 2. Only near2
    // adds a town without fort. Junction 5 is two steps from both starts, so it is contested.
    EXPECT_EQ(r.out,
              "                     Игрок 1  Игрок 2\n"
              "Стартовые локации          1        2\n"
              "Стартовая локация:\n"
              "  размер                  20       20\n"
              "  города с фортом          1        1\n"
              "  города без форта         0        0\n"
              "  шахты: Дерево            1        1\n"
              "  шахты: Ртуть             0        0\n"
              "  шахты: Руда              1        1\n"
              "  шахты: Сера              0        0\n"
              "  шахты: Кристаллы         0        0\n"
              "  шахты: Др. камни         0        0\n"
              "  шахты: Золото            0        0\n"
              "  ценность сокровищ     2000     2000\n"
              "  монстры             Слабые  Сильные\n"
              "Территория:\n"
              "  локации                  2        2\n"
              "  спорные локации          1        1\n"
              "  размер                  30       30\n"
              "  города с фортом          1        1\n"
              "  города без форта         0        1\n"
              "  шахты: Дерево            1        1\n"
              "  шахты: Ртуть             0        0\n"
              "  шахты: Руда              1        1\n"
              "  шахты: Сера              0        0\n"
              "  шахты: Кристаллы         0        0\n"
              "  шахты: Др. камни         0        0\n"
              "  шахты: Золото            1        1\n"
              "  ценность сокровищ     4000     3500\n"
              "Путь к игроку 1:\n"
              "  переходов                —        1\n"
              "  охрана                   —    8000*\n"
              "Путь к игроку 2:\n"
              "  переходов                1        —\n"
              "  охрана               8000*        —\n"
              "* путь с наименьшей охраной проходит через стража прохода\n"
              "\n"
              "Игрок 1: территория 1, 3; спорные 1 (5)\n"
              "Игрок 2: территория 2, 4; спорные 1 (5)\n"
              "Равноценных игроков нет\n");

    r = Cli({"stats", "--json", project});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject report = JsonObject(r.out);
    // Players 1 and 2 form separate groups, since their start zones' monster strengths differ. The
    // text output reports this as no equal players.
    EXPECT_EQ(report["symmetry"].toArray(), (QJsonArray{Numbers({1}), Numbers({2})}));
    EXPECT_TRUE(report["symmetryComplete"].toBool());
    const QJsonArray players = report["players"].toArray();
    ASSERT_EQ(players.size(), 2);
    const QJsonObject one = players[0].toObject(), two = players[1].toObject();
    EXPECT_EQ(one["player"].toInt(), 1);
    EXPECT_EQ(one["startZones"].toArray(), Numbers({1}));
    EXPECT_EQ(one["territory"].toArray(), Numbers({1, 3}));
    EXPECT_EQ(one["contested"].toArray(), Numbers({5}));
    EXPECT_EQ(one["zones"].toInt(), 2);
    EXPECT_EQ(one["size"].toInt(), 30);
    EXPECT_EQ(one["castles"].toInt(), 1);
    EXPECT_EQ(one["towns"].toInt(), 0);
    EXPECT_EQ(one["mines"].toArray(), Numbers({1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(one["treasure"].toDouble(), 4000);
    EXPECT_EQ(one["distance"].toObject(), (QJsonObject{{"2", 1}}));
    // The direct 8000 border guard is cheaper than the 11000 of the long route.
    EXPECT_EQ(one["routeGuard"].toObject(), (QJsonObject{{"2", 8000}}));
    EXPECT_EQ(one["borderGuard"].toObject(), (QJsonObject{{"2", true}}));
    EXPECT_EQ(one["start"].toObject()["monsterStrength"].toInt(), 1);
    EXPECT_EQ(one["start"].toObject()["treasure"].toDouble(), 2000);
    EXPECT_EQ(two["player"].toInt(), 2);
    EXPECT_EQ(two["territory"].toArray(), Numbers({2, 4}));
    EXPECT_EQ(two["towns"].toInt(), 1);
    EXPECT_EQ(two["treasure"].toDouble(), 3500);
    EXPECT_EQ(two["routeGuard"].toObject(), (QJsonObject{{"1", 8000}}));

    // Without the border guard the cheapest route is the long one: 3000 +
    // 5000 + 0 (the wide passage) + 3000, four connections.
    TRmg open = HandChecked();
    open.Connections.pop_back();
    r = Cli({"stats", "--json", Save("open.tpz", open)});
    const QJsonObject p1 = JsonObject(r.out)["players"].toArray()[0].toObject();
    EXPECT_EQ(p1["distance"].toObject(), (QJsonObject{{"2", 4}}));
    EXPECT_EQ(p1["routeGuard"].toObject(), (QJsonObject{{"2", 11000}}));
    // The cheapest route no longer uses the kind-2 passage, so it is not marked as a border-guard
    // route.
    EXPECT_EQ(p1["borderGuard"].toObject(), (QJsonObject{{"2", false}}));

    // Apart: no route; without start zones: no players.
    TRmg apart = HandChecked();
    // Keeping only the 1-3 connection cuts player 1 off from player 2: the JSON distance is null
    // and the text shows dashes.
    apart.Connections = {apart.Connections[0]};
    r = Cli({"stats", "--json", Save("apart.tpz", apart)});
    EXPECT_TRUE(JsonObject(r.out)["players"].toArray()[0].toObject()["distance"].toObject()["2"].isNull()) << r.out;
    r = Cli({"stats", Save("apart.tpz", apart)});
    EXPECT_NE(r.out.find("  переходов                —        —\n"), std::string::npos) << r.out;
    // A template with no zones has no players, and its empty symmetry list counts as complete.
    r = Cli({"stats", "--json", Save("none.tpz", DefaultTemplate)});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(JsonObject(r.out),
              (QJsonObject{{"players", QJsonArray()}, {"symmetry", QJsonArray()}, {"symmetryComplete", true}}));
}

TEST_F(AnalysisCommands, StatsOfATableNeedsOneTemplate) {
    // The control byte in the second name is written in through RenameLastTemplate.
    const QString table = Table("t.txt", {"Alpha", "Beta\x1b"});
    CliRun r = Cli({"stats", table});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    // Without --template, stats lists the choices, with the control byte shown escaped, and fails
    // as a usage error.
    EXPECT_NE(r.err.find("--template: #1 Alpha, #2 Beta\\x1b\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("использование: zonewright-cli stats ФАЙЛ"), std::string::npos) << r.err;

    r = Cli({"stats", table, "--template", "Alpha"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Игрок 1  Игрок 2\n"), std::string::npos) << r.out;
    // A template number not in the table makes stats exit with 1.
    EXPECT_EQ(Cli({"stats", table, "--template", "#3"}).code, 1);
    // stats takes exactly one file, so two files are a usage error.
    EXPECT_EQ(Cli({"stats", table, table}).code, 2);
    EXPECT_EQ(Cli({"stats", P("missing.txt")}).code, 3);

    // A table of one template needs no choice.
    const QString single = Table("one.txt", {"Only"});
    r = Cli({"stats", single, "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(JsonObject(r.out)["players"].toArray().size(), 2);
}

}  // namespace
