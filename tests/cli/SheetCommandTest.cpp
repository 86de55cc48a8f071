// zonewright-cli sheet, and render's SVG output and --fit --size.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "CliTestSupport.h"
#include "project/ProjectFile.h"
#include "support/TestPaths.h"

using zw::test::Cli;
using zw::test::Ok;

namespace zw::cli {
namespace {

// A template with markup in every text a user can type.
TRmg Marked() {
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
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Project(const TRmg& t, const QString& name = "t.tpz") {
        const QString p = Path(name);
        EXPECT_TRUE(Ok(SaveProjectFile(p.toStdString(), t)));
        return p;
    }
};

// Every element closed in order, the whole page well-formed XML.
void ExpectWellFormed(const QByteArray& page) {
    QXmlStreamReader xml(page);
    int svgs = 0, tables = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            svgs += xml.name() == u"svg";
            tables += xml.name() == u"table";
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_EQ(svgs, 1);
    EXPECT_EQ(tables, 3) << "zones, connections, balance";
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
    EXPECT_TRUE(text.contains("A &lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;  name"));
    EXPECT_FALSE(text.contains(QChar(0x1b)));

    // What the template holds, as the editor words it.
    for (const char* s : {"Допустимые размеры карты", "Два игрока", "Игрок 1 (красный)", "Стартовая локация игрока 1",
                          "Золото ×2", "Трава", "Мультипереход", "Страж прохода", "Игрок 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains("Баланс игроков"));
    EXPECT_TRUE(text.contains("Замечания проверки"));
}

TEST_F(Sheet, TemplateOfATableAndErrors) {
    const QString tablePath = Path("rmg.txt");  // started from header.txt by the first compile
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("First")), tablePath, "--add"}).code, kOk);
    ASSERT_EQ(Cli({"compile", Project(test::TwoPlayers("Second")), tablePath, "--add"}).code, kOk);

    const QString out = Path("second.html");
    test::CliRun r = Cli({"sheet", tablePath, "--template", "Second", out});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_TRUE(QString::fromStdString(test::Read(out)).contains("<h1>Second</h1>"));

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
    const std::string text = test::Read(svg);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("viewBox=\"0 0 400 300\""), std::string::npos);
    EXPECT_EQ(text.find("<image"), std::string::npos);
    EXPECT_NE(text.find("<circle"), std::string::npos);

    // --fit with --size picks the zoom: a zoom besides is refused.
    r = Cli({"render", project, svg, "--fit", "--size", "400x300", "--zoom", "1"});
    EXPECT_EQ(r.code, kUsage);
}

}  // namespace
}  // namespace zw::cli
