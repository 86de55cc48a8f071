/*
 * Drives the render command in-process through RunCli, capturing its stdout and stderr in string
 * streams along with its exit code. A global environment creates the application object once,
 * because drawing needs fonts. Each test starts from a project with two connected zones at (-2, 1)
 * and (3, 4), then checks picture sizes and sample pixels for --zoom, --origin, --size and --fit.
 * Further cases cover the pixel budget, usage errors, and files that cannot be read or written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "cli/Commands.h"
#include "project/ProjectFile.h"
#include "support/Application.h"
#include "support/ResultAssert.h"

using zw::test::Ok;

namespace zw::cli {
namespace {

// Drawing needs fonts and so an application object for the whole run.
class RenderGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::App(); }
};
// The registration happens during static initialisation. The pointer is kept only so the call is
// made, and gtest deletes the environment.
[[maybe_unused]] const auto* const kRenderEnvironment = ::testing::AddGlobalTestEnvironment(new RenderGuiEnvironment);

struct RenderRun {
    int code;
    std::string out, err;
};

class RenderCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;
    QString png;

    // Zone 1 sits at node (-2, 1) and zone 2 at (3, 4), joined by one connection; the fit and
    // origin cases below are worked from these positions.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TRmg t = DefaultTemplate;
        TZone z = DefaultZone;
        z.GridX = -2;
        z.GridY = 1;
        t.Zones.push_back(z);
        z.GridX = 3;
        z.GridY = 4;
        t.Zones.push_back(z);
        TConnection c = DefaultConnection;
        c.ZoneA = 0;
        c.ZoneB = 1;
        t.Connections.push_back(c);
        project = dir.filePath("scheme.tpz");
        ASSERT_TRUE(Ok(SaveProjectFile(project.toStdString(), t)));
        png = dir.filePath("out.png");
    }

    RenderRun Run(QStringList args) {
        std::ostringstream out, err;
        args.prepend("render");
        // RunCli writes into the given streams, so no separate process or locale setup is
        // involved.
        const int code = RunCli(args, {out, err});
        return {code, out.str(), err.str()};
    }
};

// The alpha is forced to opaque so the result compares equal to qRgb values whatever transparency
// the picture has.
QRgb Px(const QImage& im, int x, int y) { return im.pixel(x, y) | 0xFF000000u; }

TEST_F(RenderCommand, DefaultsAndOptions) {
    struct Case {
        QStringList options;
        QSize size;
        int zoneX, zoneY;
    };  // where zone 1's centre falls
    // In the first case the default origin 0,0 and 60 px nodes put zone 1's centre at -2*60+30 =
    // -90 and 1*60+30 = 90, outside the picture. That is why a negative zoneX skips the pixel
    // check.
    const Case cases[] = {
        {{}, {841, 519}, -90, 90},
        {{"--zoom", "0", "--origin", "-3,0"}, {841, 519}, 126, 126},
        {{"--origin=-3,0", "--size=400x300"}, {400, 300}, 90, 90},
        {{"--zoom=5", "--origin", "-2,1", "--size", "200X100"}, {200, 100}, 12, 12},
    };
    for (const Case& c : cases) {
        QFile::remove(png);
        const RenderRun r = Run(QStringList{project, png} + c.options);
        ASSERT_EQ(r.code, kOk) << r.err;
        QImage im;
        ASSERT_TRUE(im.load(png, "PNG"));
        EXPECT_EQ(im.size(), c.size) << c.options.join(' ').toStdString();
        if (c.zoneX > 0) {  // a white zone body beside the centre (the number sits on it)
            // The sample is taken 6 px right of the centre for the zoom 5 case, the only 200 px
            // wide one, and 16 px right otherwise.
            const int off = c.size.width() == 200 ? 6 : 16;
            EXPECT_EQ(Px(im, c.zoneX + off, c.zoneY), qRgb(255, 255, 255)) << c.options.join(' ').toStdString();
        }
    }
}

TEST_F(RenderCommand, FitShowsEveryZoneWithAMargin) {
    const RenderRun r = Run({project, png, "--fit"});
    ASSERT_EQ(r.code, kOk) << r.err;
    QImage im;
    ASSERT_TRUE(im.load(png));
    // Zones span x -2..3 and y 1..4; with one node around: 8 x 6 nodes of 60 px from (-3, 0).
    EXPECT_EQ(im.size(), QSize(480, 360));
    EXPECT_EQ(Px(im, 90 + 16, 90), qRgb(255, 255, 255));    // zone 1 at node position (1, 1)
    EXPECT_EQ(Px(im, 390 + 16, 270), qRgb(255, 255, 255));  // zone 2 at (6, 4)
    // The output reports the origin that --fit chose.
    EXPECT_NE(r.out.find("начало -3,0"), std::string::npos) << r.out;
}

TEST_F(RenderCommand, FitOfAnEmptyTemplateAndOfFarApartZones) {
    TRmg empty = DefaultTemplate;
    const QString emptyPath = dir.filePath("empty.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(emptyPath.toStdString(), empty)));
    RenderRun r = Run({emptyPath, png, "--fit"});
    ASSERT_EQ(r.code, kOk) << r.err;
    QImage im;
    ASSERT_TRUE(im.load(png));
    // A template with no zones still gives a picture under --fit.
    EXPECT_EQ(im.size(), QSize(180, 180));

    TRmg far = DefaultTemplate;
    far.Zones = {DefaultZone, DefaultZone};
    // Zones at INT32_MIN and INT32_MAX are too far apart for any fitted picture. That is a file
    // error, and no file is written.
    far.Zones[0].GridX = INT32_MIN;
    far.Zones[1].GridX = INT32_MAX;
    const QString farPath = dir.filePath("far.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(farPath.toStdString(), far)));
    QFile::remove(png);
    r = Run({farPath, png, "--fit"});
    EXPECT_EQ(r.code, kFileError);  // the arguments are fine; the picture cannot be made
    EXPECT_NE(r.err.find("слишком далеко"), std::string::npos) << r.err;
    EXPECT_FALSE(QFile::exists(png));
    // Without --fit the far template draws fine.
    r = Run({farPath, png, "--origin", "2147483647,0"});
    EXPECT_EQ(r.code, kOk) << r.err;
}

TEST_F(RenderCommand, PicturesAboveThePixelBudgetAreRefusedBeforeDrawing) {
    // Two zones 270 nodes apart: the whole picture at zoom 2 is within the
    // side limit but needs 1 GiB.
    TRmg apart = DefaultTemplate;
    apart.Zones = {DefaultZone, DefaultZone};
    apart.Zones[1].GridX = 270;
    apart.Zones[1].GridY = 270;
    const QString apartPath = dir.filePath("apart.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(apartPath.toStdString(), apart)));
    // 270 nodes plus one node of margin each side makes 273 nodes, and 273 * 60 px = 16380.
    const std::string wholeSize = "16380x16380";
    const QString svg = dir.filePath("out.svg");
    struct Case {
        QStringList args;
        std::string size;
    } cases[] = {
        {{apartPath, png, "--fit"}, wholeSize},
        {{apartPath, svg, "--fit"}, wholeSize},
        {{project, png, "--size", "16384x16384"}, "16384x16384"},
        {{project, png, "--size", "8193x8192"}, "8193x8192"},
        {{apartPath, svg, "--fit", "--size", "16384x4097"}, "16384x4097"},
    };
    for (const Case& c : cases) {
        const RenderRun r = Run(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.code, kFileError) << what;
        // The refusal names the size asked for, the --size option and the budget, and nothing goes
        // to stdout.
        EXPECT_NE(r.err.find(c.size), std::string::npos) << what << ": " << r.err;
        EXPECT_NE(r.err.find("--size"), std::string::npos) << what << ": " << r.err;
        EXPECT_NE(r.err.find("64 мегапикселей"), std::string::npos) << what << ": " << r.err;
        EXPECT_EQ(r.out, "") << what;
    }
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(svg));
    // --fit with a size within the budget chooses a zoom that shows it all.
    const RenderRun fitted = Run({apartPath, png, "--fit", "--size", "800x600"});
    EXPECT_EQ(fitted.code, kOk) << fitted.err;
}

TEST_F(RenderCommand, BadArgumentsAreUsageErrors) {
    // Each bad argument list must give kUsage with the usage text on stderr. The cases cover a
    // missing or extra file and a zoom outside 0..5 or not a number. They also cover an origin
    // that is not two integers, one past 32 bits, a size that is zero, one-sided or too large,
    // --fit with an origin or with a value, and an unknown option.
    const QStringList bad[] = {
        {},
        {project},
        {project, png, "extra"},
        {project, png, "--zoom"},
        {project, png, "--zoom", "6"},
        {project, png, "--zoom", "-1"},
        {project, png, "--zoom", "two"},
        {project, png, "--origin", "3"},
        {project, png, "--origin", "1,2,3"},
        {project, png, "--origin", "a,b"},
        {project, png, "--origin", "0,99999999999"},
        {project, png, "--size", "0x100"},
        {project, png, "--size", "100"},
        {project, png, "--size", "100000x100"},
        {project, png, "--fit", "--origin", "0,0"},
        {project, png, "--fit=yes"},
        {project, png, "--colour", "red"},
    };
    for (const QStringList& args : bad) {
        const RenderRun r = Run(args);
        EXPECT_EQ(r.code, kUsage) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("использование"), std::string::npos) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(png));

    const RenderRun help = Run({"--help"});
    EXPECT_EQ(help.code, kOk);
    // rfind with position 0 only matches at the start, so the help must begin with the usage line.
    EXPECT_EQ(help.out.rfind("использование: zonewright-cli render ПРОЕКТ.tpz РЕЗУЛЬТАТ.png", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST_F(RenderCommand, FileErrors) {
    // A missing project and one that does not parse are both file errors, and the second writes no
    // picture.
    RenderRun r = Run({dir.filePath("missing.tpz"), png});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_FALSE(r.err.empty());

    QFile junk(dir.filePath("junk.tpz"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a project");
    junk.close();
    r = Run({junk.fileName(), png});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_FALSE(QFile::exists(png));

    // A picture that cannot be written is an error, not a success.
    r = Run({project, dir.filePath("no/such/folder/out.png")});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;

    // Neither a device nor the project itself is drawn over.
    const std::string projectBytes = [&] {
        QFile f(project);
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }();
    // /dev/null is refused as a device, a file error. The project itself, and a symbolic link to
    // it, are refused as the same file, a usage error.
    r = Run({project, "/dev/null"});
    EXPECT_EQ(r.code, kFileError);
    EXPECT_NE(r.err.find("устройство"), std::string::npos) << r.err;
    ASSERT_TRUE(QFile::link(project, dir.filePath("link.tpz")));
    for (const QString& out : {project, dir.filePath("link.tpz")}) {
        r = Run({project, out});
        EXPECT_EQ(r.code, kUsage) << r.err;
        EXPECT_NE(r.err.find("один и тот же файл"), std::string::npos) << r.err;
    }
    QFile f(project);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), projectBytes);
}

}  // namespace
}  // namespace zw::cli
