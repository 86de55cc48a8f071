// zonewright-cli sheet, and render's SVG output and --fit --size.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "CliTestSupport.h"
#include "layout/TidyLayout.h"
#include "project/ProjectFile.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"

using zw::test::Cli;
using zw::test::Ok;

namespace zw::cli {
namespace {

// A template with markup in every text a user can type.
TRmg Marked() {
    // The name carries markup, an ampersand, quotes and an escape character. Zones 1 and 2 move
    // apart, zone 1 gets a mine count and a terrain, and a third zone of kind 1 sits at GridY -3.
    // A two-passage connection from zone 1 to it has a second passage of kind 2 with a guard of
    // 9000.
    TRmg t = test::TwoPlayers("A <b>bold</b> & \"quoted\" \x1b name");
    t.Zones[0].GridX = -3;
    t.Zones[1].GridX = 4;
    t.Zones[1].GridY = 2;
    t.Zones[0].Mines[6] = 2;
    t.Zones[0].Terrains[2] = true;
    TZone treasure = DefaultZone;
    treasure.ZoneKind = 1;
    treasure.GridY = -3;
    t.Zones.push_back(treasure);
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    c.PassageCount = 2;
    c.Passages[1].PassageKind = 2;
    c.Passages[1].GuardStrength = 9000;
    t.Connections.push_back(c);
    return t;
}

class Sheet : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Project saves into the test's own temporary folder under the given name and returns the
    // path, recording a failure if the save fails.
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Project(const TRmg& t, const QString& name = "t.tpz") {
        const QString p = Path(name);
        EXPECT_TRUE(Ok(SaveProjectFile(p.toStdString(), t)));
        return p;
    }
};

// Every element closed in order, the whole page well-formed XML.
void ExpectWellFormed(const QByteArray& page) {
    // The whole page is parsed before hasError is checked, so any unclosed or misordered element
    // fails. Meanwhile svg and table start elements are counted.
    QXmlStreamReader xml(page);
    int svgs = 0, tables = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            svgs += xml.name() == u"svg";
            tables += xml.name() == u"table";
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    // There must be one svg for the picture plus one for each legend sample cell, at least 11 in
    // all, and exactly four tables.
    EXPECT_EQ(svgs, 1 + page.count("<td class=\"sample\"><svg")) << "the picture and a sample for each mark";
    EXPECT_GE(svgs, 11);
    EXPECT_EQ(tables, 4) << "legend, zones, connections, balance";
}

TEST_F(Sheet, SelfContainedPageWithPictureTablesAndReport) {
    const TRmg t = Marked();
    const QString out = Path("sheet.html");
    const test::CliRun r = Cli({"sheet", Project(t), out});
    ASSERT_EQ(r.code, kOk) << r.err;
    const QByteArray page = QByteArray::fromStdString(test::Read(out));
    ExpectWellFormed(page);
    const QString text = QString::fromUtf8(page);

    // Nothing from outside: no sources, links, imports or url().
    EXPECT_FALSE(text.contains(QRegularExpression(R"((src|href)\s*=)", QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(text.contains("url(", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("@import"));
    EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("<image", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("<?xml")) << "the SVG's own declaration is left out";
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("@media print"));

    // The name escaped, its control character dropped; never as markup.
    EXPECT_FALSE(text.contains("<b>bold"));
    // The dropped escape character leaves its two neighbouring spaces side by side.
    EXPECT_TRUE(text.contains("A &lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;  name"));
    EXPECT_FALSE(text.contains(QChar(0x1b)));

    // What the template holds, as the editor words it.
    for (const char* s : {"Допустимые размеры карты", "Два игрока", "Игрок 1 (красный)", "Стартовая локация игрока 1",
                          "Золото ×2", "Трава", "Мультипереход", "Страж прохода", "Игрок 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains("Баланс игроков"));
    EXPECT_TRUE(text.contains("Замечания проверки"));
}

TEST_F(Sheet, LegendExplainsEveryMarkAndPlayersHaveTheirColours) {
    const QString out = Path("sheet.html");
    const test::CliRun r = Cli({"sheet", Project(Marked()), out});
    ASSERT_EQ(r.code, kOk) << r.err;
    const QString text = QString::fromStdString(test::Read(out));
    const qsizetype legend = text.indexOf("<table class=\"legend\">");
    // The legend table must start after the picture's figure closes.
    ASSERT_GT(legend, text.indexOf("</figure>")) << "the legend follows the picture";
    EXPECT_TRUE(text.contains("Условные обозначения"));
    // Each entry: its sample drawn inline, then its text.
    const QString legendTable = text.mid(legend, text.indexOf("</table>", legend) - legend);
    // The lazy .*? with dot-matches-everything matches one row at a time even when a sample spans
    // lines. Every legend row must hold an inline sample followed by a plain-text cell.
    EXPECT_EQ(
        legendTable.count(QRegularExpression("<tr><td class=\"sample\"><svg .*?</svg>\\s*</td><td>[^<]+</td></tr>",
                                             QRegularExpression::DotMatchesEverythingOption)),
        legendTable.count("<tr>"));
    for (const char* mark : {"Толщина линии", "Жёлтая линия", "Серая полоса", "Несколько линий", "страж прохода",
                             "кольцо", "Два треугольника", "Толщина обводки"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(mark))) << mark;
    // The balance table's players in their own colours.
    const qsizetype balance = text.indexOf("Баланс игроков");
    // Both players' header cells are searched for after the balance heading, with red and blue
    // swatches before their names.
    EXPECT_GT(
        text.indexOf("<th class=\"num\"><span class=\"swatch\" style=\"background:#ff0000\"></span>Игрок 1", balance),
        balance);
    EXPECT_GT(text.indexOf("<span class=\"swatch\" style=\"background:#0000ff\"></span>Игрок 2", balance), balance);
}

// A ring of four zones drawn as a bow tie: its two crossing connections
// are what the tidy layout undoes.
TRmg BowTie() {
    TRmg t = test::TwoPlayers("Bow tie");
    t.Zones.push_back(DefaultZone);
    t.Zones.push_back(DefaultZone);
    // Zones 0..3 go to (0,0), (4,4), (0,4) and (4,0). In the ring, 0-1 and 2-3 are the two
    // diagonals and cross; 1-2 and 3-0 are horizontal.
    const int32_t xs[] = {0, 4, 0, 4}, ys[] = {0, 4, 4, 0};
    for (size_t i = 0; i < 4; ++i) {
        t.Zones[i].GridX = xs[i];
        t.Zones[i].GridY = ys[i];
    }
    t.Connections.clear();
    for (int32_t i = 0; i < 4; ++i) {
        TConnection c = DefaultConnection;
        c.ZoneA = i;
        c.ZoneB = (i + 1) % 4;
        t.Connections.push_back(c);
    }
    return t;
}

TEST_F(Sheet, TidyLaysThePictureOutFirst) {
    const TRmg t = BowTie();
    // If the tidy layout kept these positions, the page comparisons below would prove nothing.
    ASSERT_NE(TidyPositions(t), (std::vector<GridPosition>{{0, 0}, {4, 4}, {0, 4}, {4, 0}}));
    const QString project = Project(t);
    ASSERT_EQ(Cli({"layout", project, Path("tidy.tpz")}).code, kOk);
    ASSERT_EQ(Cli({"sheet", Path("tidy.tpz"), Path("laid-out.html")}).code, kOk);
    // sheet --tidy must equal the sheet of a project first run through layout and differ from the
    // as-is sheet. Saving t afresh shows the project file was left alone.
    const test::CliRun r = Cli({"sheet", project, "--tidy", Path("tidy.html")});
    ASSERT_EQ(r.code, kOk) << r.err;
    ASSERT_EQ(Cli({"sheet", project, Path("as-is.html")}).code, kOk);
    const std::string tidy = test::Read(Path("tidy.html"));
    EXPECT_EQ(tidy, test::Read(Path("laid-out.html"))) << "the page of the laid-out project";
    EXPECT_NE(tidy, test::Read(Path("as-is.html"))) << "without --tidy the document's positions";
    EXPECT_EQ(test::Read(project), test::Read(Project(t, "again.tpz"))) << "the project is not changed";

    // A template the tidy layout refuses: nothing written.
    TRmg big = t;
    // kMaxTidyZones + 1 zones, placed two nodes apart along x. The refusal is a file error with a
    // message and no page.
    big.Zones.resize(static_cast<size_t>(kMaxTidyZones) + 1, DefaultZone);
    for (size_t i = 0; i < big.Zones.size(); ++i)
        big.Zones[i].GridX = static_cast<int32_t>(2 * i);
    const test::CliRun refused = Cli({"sheet", Project(big, "big.tpz"), "--tidy", Path("big.html")});
    EXPECT_EQ(refused.code, kFileError);
    EXPECT_FALSE(refused.err.empty());
    EXPECT_FALSE(QFile::exists(Path("big.html")));
}

TEST_F(Sheet, ImportLossesAreWarningsNotFindings) {
    const QString tablePath = Path("rmg.txt");
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("Lossy")), tablePath, "--add"}).code, kOk);
    std::string table = test::Read(tablePath);
    test::SetFirstRowCell(table, 16, "7");  // a column no project field keeps
    test::Write(tablePath, table);

    // A table is accepted as input. The loss warning reaches stderr, and each warning's text after
    // the ": " following "предупреждение" must be missing from the findings. No import-loss
    // mention may appear on the page.
    const test::CliRun r = Cli({"sheet", tablePath, Path("lossy.html")});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_FALSE(r.err.empty()) << "the loss is reported to the user";
    const QString page = QString::fromStdString(test::Read(Path("lossy.html")));
    const QString findings = page.mid(page.indexOf("Замечания проверки"));
    for (const QString& line : QString::fromStdString(r.err).split('\n', Qt::SkipEmptyParts)) {
        const QString loss = line.mid(line.indexOf(": ", line.indexOf("предупреждение")) + 2).trimmed();
        EXPECT_FALSE(findings.contains(loss.toHtmlEscaped())) << loss.toStdString();
    }
    EXPECT_FALSE(page.contains("import-loss"));
}

// The sheet names a zone the import isolated as the other commands do.
TEST_F(Sheet, ZoneIsolatedByTheImportSaysSo) {
    const QString tablePath = Path("rmg.txt");
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("Cut")), tablePath, "--add"}).code, kOk);
    std::string table = test::Read(tablePath);
    test::SetFirstRowCell(table, 77, "9");  // the passage 1-2 becomes 1-9: zone 9 does not exist
    test::Write(tablePath, table);

    const test::CliRun r = Cli({"sheet", tablePath, Path("cut.html")});
    ASSERT_EQ(r.code, kOk) << r.err;
    const QString page = QString::fromStdString(test::Read(Path("cut.html")));
    EXPECT_TRUE(
        page.contains("Локация 1 не соединена ни с одной другой локацией (переходы не перенесены при импорте, "
                      "см. import-loss)"));
    // Only zone 1 gets the import-loss note. The '<' after zone 2's sentence checks that it ends
    // there with no note.
    EXPECT_TRUE(page.contains("Локация 2 не соединена ни с одной другой локацией<"));
}

// The contested zones as stats and the problems panel show them: their
// count and their numbers.
TEST_F(Sheet, ContestedZonesWithTheirCount) {
    TRmg t = test::TwoPlayers("Middle");
    t.Connections.clear();
    TZone middle = DefaultZone;
    // The third zone is joined to both players' zones, so each player's row shows one contested
    // zone with its number, 3.
    middle.GridX = 6;
    t.Zones.push_back(middle);
    for (int player = 0; player < 2; ++player) {
        TConnection c = DefaultConnection;
        c.ZoneA = player;
        c.ZoneB = 2;
        t.Connections.push_back(c);
    }
    const QString out = Path("sheet.html");
    ASSERT_EQ(Cli({"sheet", Project(t), out}).code, kOk);
    EXPECT_TRUE(QString::fromStdString(test::Read(out))
                    .contains("<tr><th>Спорные локации</th><td class=\"num\">1 (3)</td><td class=\"num\">1 (3)</td>"))
        << test::Read(out);
}

TEST_F(Sheet, TemplateOfATableAndErrors) {
    const QString tablePath = Path("rmg.txt");  // started from header.txt by the first compile
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("First")), tablePath, "--add"}).code, kOk);
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("Second")), tablePath, "--add"}).code, kOk);

    const QString out = Path("second.html");
    // A table holding two templates takes --template by name.
    test::CliRun r = Cli({"sheet", tablePath, "--template", "Second", out});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_TRUE(QString::fromStdString(test::Read(out)).contains("<h1>Second</h1>"));

    // Without --template a table is a usage error naming the option. #9 past the end gives
    // kCheckFailed, a missing project is a file error, a missing output is a usage error, and no
    // output is written.
    r = Cli({"sheet", tablePath, Path("x.html")});
    EXPECT_EQ(r.code, kUsage);
    EXPECT_NE(r.err.find("--template"), std::string::npos) << r.err;
    r = Cli({"sheet", tablePath, "--template", "#9", Path("x.html")});
    EXPECT_EQ(r.code, kCheckFailed);
    r = Cli({"sheet", Path("missing.tpz"), Path("x.html")});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_FALSE(QFile::exists(Path("x.html")));
    r = Cli({"sheet", tablePath});
    EXPECT_EQ(r.code, kUsage);
    r = Cli({"sheet", tablePath, tablePath, "--template", "#1"});
    EXPECT_EQ(r.code, kUsage) << "the table is never written over";
}

TEST_F(Sheet, RealTemplates) {
    const QString data = QString::fromStdString(zw::test::TestDataDir());
    // Skips when the data folder is absent, and skips any one table that is missing.
    if (!QDir(data).exists())
        GTEST_SKIP() << "no real template tables in " << data.toStdString();
    for (const char* file : {"8MM6.txt", "Jebus_Cross.txt"}) {
        const QString table = QDir(data).filePath(file);
        if (!QFile::exists(table))
            continue;
        const QString out = Path(QString(file) + ".html");
        const test::CliRun r = Cli({"sheet", table, "--template", "#1", out});
        ASSERT_EQ(r.code, kOk) << file << r.err;
        ExpectWellFormed(QByteArray::fromStdString(test::Read(out)));
    }
}

TEST_F(Sheet, RenderWritesSvgAndFitsASize) {
    const TRmg t = Marked();
    const QString project = Project(t);
    const QString svg = Path("p.svg");
    test::CliRun r = Cli({"render", project, svg, "--fit", "--size", "400x300"});
    ASSERT_EQ(r.code, kOk) << r.err;
    // Zones span 7 x 5 nodes from (-3, -3): at level 3 the first would touch
    // the left edge, at level 4 all fit, centred.
    EXPECT_NE(r.out.find("(400x300, масштаб 4, начало -5,-4)"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
    const std::string text = test::Read(svg);
    // Unlike the sheet, which drops it, a rendered SVG keeps its XML declaration. Its viewBox is
    // the asked size and it is drawn with vector shapes and no embedded image.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("viewBox=\"0 0 400 300\""), std::string::npos);
    EXPECT_EQ(text.find("<image"), std::string::npos);
    EXPECT_NE(text.find("<circle"), std::string::npos);

    // A size too small even at level 5 still gives the picture, and says
    // how many zones fall outside it.
    r = Cli({"render", project, svg, "--fit", "--size", "60x40"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_NE(r.out.find("(60x40, масштаб 5,"), std::string::npos) << r.out;
    EXPECT_EQ(r.err,
              "zonewright-cli: предупреждение: при размере 60x40 даже в масштабе 5 не все локации помещаются в "
              "изображение: за его краем 3 из 3\n");

    // --fit with --size picks the zoom: a zoom besides is refused.
    r = Cli({"render", project, svg, "--fit", "--size", "400x300", "--zoom", "1"});
    EXPECT_EQ(r.code, kUsage);
}

}  // namespace
}  // namespace zw::cli
