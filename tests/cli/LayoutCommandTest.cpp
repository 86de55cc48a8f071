// layout and import --tidy: the tidy layout on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "CliTestSupport.h"
#include "layout/TidyLayout.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;

namespace {

// A ring of `n` zones and a spoke across it, all crowded onto two nodes.
TRmg Crowded(const std::string& name, int n) {
    // The template gets n zones: n - 2 default zones are added to the two of TwoPlayers, so the
    // loop below can index 0..n-1.
    TRmg t = TwoPlayers(name);
    t.Connections.clear();
    for (int i = 2; i < n; ++i)
        t.Zones.push_back(DefaultZone);
    for (int i = 0; i < n; ++i) {
        // Even-numbered zones go to GridX 0 and odd ones to GridX 1. GridY is not touched.
        t.Zones[static_cast<size_t>(i)].GridX = i % 2;
        TConnection c = DefaultConnection;
        c.ZoneA = i;
        // The modulo closes the ring. For n = 9 the edges are 0-1, 1-2 ... 7-8 and then 8-0.
        c.ZoneB = (i + 1) % n;
        t.Connections.push_back(c);
    }
    TConnection spoke = DefaultConnection;
    // The spoke keeps DefaultConnection's ZoneA and ends at the zone halfway round, zone index 4
    // for n = 9.
    spoke.ZoneB = n / 2;
    t.Connections.push_back(spoke);
    return t;
}

// Every two zones two nodes apart or more, along one axis at least.
void ExpectPlacingRule(const TRmg& t) {
    // Each unordered pair is checked once. The coordinates are widened to 64 bits so that
    // subtracting int32 extremes cannot overflow. The larger of dx and dy must be at least 2.
    for (size_t a = 0; a < t.Zones.size(); ++a)
        for (size_t b = a + 1; b < t.Zones.size(); ++b) {
            const int64_t dx = std::llabs(int64_t{t.Zones[a].GridX} - t.Zones[b].GridX);
            const int64_t dy = std::llabs(int64_t{t.Zones[a].GridY} - t.Zones[b].GridY);
            EXPECT_GE(std::max(dx, dy), 2) << "zones " << a + 1 << " and " << b + 1;
        }
}

// The template with every zone's position taken from `positions`.
TRmg WithPositionsOf(TRmg t, const TRmg& positions) {
    // positions must hold at least as many zones as t. Only GridX and GridY are copied; every
    // other field keeps t's value.
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        t.Zones[i].GridX = positions.Zones[i].GridX;
        t.Zones[i].GridY = positions.Zones[i].GridY;
    }
    return t;
}

// Each test gets its own temporary folder. Save records a failure and still returns the path. Load
// records a failure and returns an empty TRmg, so the test goes on without crashing.
class LayoutCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    QString Save(const QString& name, const TRmg& t) {
        EXPECT_TRUE(Ok(SaveProjectFile(P(name).toStdString(), t)));
        return P(name);
    }
    TRmg Load(const QString& path) {
        Result<TRmg> r = LoadProjectFile(path.toStdString());
        EXPECT_TRUE(r.ok()) << path.toStdString() << ": " << r.error();
        return r ? *r : TRmg{};
    }
};

TEST_F(LayoutCommand, InPlaceAndIntoAnotherFile) {
    const TRmg crowded = Crowded("Ring", 9);
    const QString project = Save("ring.tpz", crowded);
    const std::string before = Read(project);

    CliRun r = Cli({"layout", project, P("out.tpz")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "записан " + P("out.tpz").toStdString() + " (локаций: " + std::to_string(crowded.Zones.size()) + ")\n");
    EXPECT_EQ(r.err, "");
    // When an output file is named, the source project keeps its bytes.
    EXPECT_EQ(Read(project), before);
    const TRmg tidy = Load(P("out.tpz"));
    ExpectPlacingRule(tidy);
    // Only the positions change, and they are the tidy layout's.
    EXPECT_EQ(tidy, WithPositionsOf(crowded, tidy));
    const std::vector<GridPosition> expected = TidyPositions(crowded);
    for (size_t i = 0; i < tidy.Zones.size(); ++i)
        EXPECT_EQ((GridPosition{tidy.Zones[i].GridX, tidy.Zones[i].GridY}), expected[i]) << "zone " << i + 1;

    // With no output named, the project itself is rewritten, and its bytes match the earlier
    // out.tpz.
    r = Cli({"layout", project});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Read(project), Read(P("out.tpz")));
    // Naming the project twice is the same as naming it once.
    r = Cli({"layout", project, project});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Read(project), Read(P("out.tpz")));
}

TEST_F(LayoutCommand, RefusalsWriteNothing) {
    TRmg huge = DefaultTemplate;
    // This is one zone past kMaxTidyZones, so the tidy layout refuses the template.
    huge.Zones.assign(kMaxTidyZones + 1, DefaultZone);
    const QString project = Save("huge.tpz", huge);
    const std::string before = Read(project);
    for (const QStringList& args : {QStringList{"layout", project}, QStringList{"layout", project, P("out.tpz")}}) {
        const CliRun r = Cli(args);
        // A refusal exits with 3 and writes exactly one line to stderr, carrying
        // TidyLayoutProblem's own message. This holds both in place and with an output.
        EXPECT_EQ(r.code, 3);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(TidyLayoutProblem(huge).error()), std::string::npos) << r.err;
        EXPECT_EQ(Read(project), before);
        EXPECT_FALSE(QFile::exists(P("out.tpz")));
    }

    // The file does not load as a project, and the failed layout leaves its bytes as they were.
    Write(P("broken.tpz"), "TMPLv099garbage");
    const QString ring = Save("ring.tpz", Crowded("Ring", 5));
    const std::string ringBytes = Read(ring);
    EXPECT_EQ(Cli({"layout", P("broken.tpz")}).code, 3);
    EXPECT_EQ(Read(P("broken.tpz")), "TMPLv099garbage");
    EXPECT_EQ(Cli({"layout", P("missing.tpz"), P("out.tpz")}).code, 3);
    EXPECT_EQ(Cli({"layout", ring, dir.path()}).code, 3);  // a folder as the output
    // Code 2 is for bad arguments: no project, two outputs, or --tidy, which layout does not take.
    // Code 3 is for files that cannot be read or written.
    EXPECT_EQ(Cli({"layout"}).code, 2);
    EXPECT_EQ(Cli({"layout", ring, P("a.tpz"), P("b.tpz")}).code, 2);
    EXPECT_EQ(Cli({"layout", ring, "--tidy"}).code, 2);
    // None of the failing runs above touched ring.tpz or created an output.
    EXPECT_EQ(Read(ring), ringBytes);
    EXPECT_FALSE(QFile::exists(P("out.tpz")));
    EXPECT_FALSE(QFile::exists(P("a.tpz")));
}

// import --tidy writes what import followed by layout writes, for one
// template and for a whole table laid out in one run.
TEST_F(LayoutCommand, ImportTidyIsImportThenLayout) {
    for (int n : {7, 12}) {
        const QString source = Save("source.tpz", Crowded("Ring" + std::to_string(n), n));
        // Both compiles write into the same t.txt, which then holds Ring7 and Ring12; "#2" below
        // names Ring12.
        ASSERT_EQ(Cli({"compile", source, P("t.txt")}).code, 0);
    }
    CliRun r = Cli({"import", P("t.txt"), "#2", P("plain.tpz")});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string imported = Read(P("plain.tpz"));
    // Laying out plain.tpz in place gives the reference that import --tidy must match byte for
    // byte.
    ASSERT_EQ(Cli({"layout", P("plain.tpz")}).code, 0);
    r = Cli({"import", P("t.txt"), "#2", P("tidy.tpz"), "--tidy"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Read(P("tidy.tpz")), Read(P("plain.tpz")));
    // The tidy file must differ from the plain import, so the layout really moved something.
    EXPECT_NE(Read(P("tidy.tpz")), imported);
    ExpectPlacingRule(Load(P("tidy.tpz")));

    r = Cli({"import", P("t.txt"), "--all", P("plain")});
    ASSERT_EQ(r.code, 0) << r.err;
    r = Cli({"import", P("t.txt"), "--tidy", "--all", P("tidy")});
    ASSERT_EQ(r.code, 0) << r.err;
    // --all prints one line per template: its number, a tab and the path it wrote.
    EXPECT_EQ(r.out, QString("1\t%1\n2\t%2\n").arg(P("tidy/Ring7.tpz"), P("tidy/Ring12.tpz")).toStdString());
    for (const QString& name : {"Ring7.tpz", "Ring12.tpz"}) {
        // The import's own layout is unchanged, the generator going on
        // from one template to the next.
        const std::string plain = Read(P("plain/" + name));
        ASSERT_EQ(Cli({"layout", P("plain/" + name)}).code, 0);
        EXPECT_EQ(Read(P("tidy/" + name)), Read(P("plain/" + name))) << name.toStdString();
        EXPECT_NE(Read(P("tidy/" + name)), plain) << name.toStdString();
    }
}

TEST_F(LayoutCommand, ImportTidyRefusesATemplateTooLargeToLayOut) {
    const QString small = Save("small.tpz", Crowded("Small", 5));
    ASSERT_EQ(Cli({"compile", small, P("t.txt")}).code, 0);
    // A hand-written template named Huge is appended to the compiled table, large enough for the
    // tidy layout to refuse. Compiling After afterwards puts Huge second of three.
    std::string table = Read(P("t.txt")) + "Huge\t4\t9\t1\r\n";
    for (int i = 0; i < kMaxTidyZones; ++i)
        table += "\t\t\t1\r\n";
    Write(P("t.txt"), table);
    ASSERT_EQ(Cli({"compile", small, P("t.txt"), "--name", "After"}).code, 0);

    CliRun r = Cli({"import", P("t.txt"), "Huge", P("huge.tpz"), "--tidy"});
    // A refused import --tidy exits 3 with one line and writes no file, while a plain import of
    // the same template succeeds.
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(QFile::exists(P("huge.tpz")));
    EXPECT_EQ(Cli({"import", P("t.txt"), "Huge", P("huge.tpz")}).code, 0);

    // With --all the refusal names template #2. The templates before and after it are still
    // written, and the exit code is 3.
    r = Cli({"import", P("t.txt"), "--all", P("out"), "--tidy"});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("шаблон #2 Huge: "), std::string::npos) << r.err;
    EXPECT_EQ(QDir(P("out")).entryList(QDir::Files), (QStringList{"After.tpz", "Small.tpz"}));
}

}  // namespace
