// File names whose bytes are not UTF-8 (Windows-1251 names of tables copied
// from Windows) name exactly the file they name, in every command, whatever
// the locale; and import --all never replaces a file it did not make.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>

#include "CliTestSupport.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "support/RawProcess.h"
#include "support/SmallDisk.h"
#include "table/Catalogue.h"
#include "table/TableFile.h"

using namespace zw;
using namespace zw::test;

namespace {

std::string Bytes(const std::string& path) {
    const Result<std::string> data = ReadWholeFile(path);
    return data ? *data : std::string("(missing)");
}

// Removes what QTemporaryDir cannot name.
void RemoveTree(const std::string& path) {
    if (DIR* d = ::opendir(path.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                RemoveTree(path + "/" + name);
        }
        ::closedir(d);
        ::rmdir(path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

class FileNames : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";
    ~FileNames() override {
        for (const char* name : {"bad\xff\xfe.txt", "\xcf\xf0\xe8.txt", "\xcf\xf0\xe8", "bad\xff\xfe.tpz"})
            RemoveTree(folder + name);
    }
};

TEST_F(FileNames, BytesThatAreNotUtf8NameTheirOwnFileUnderEveryLocale) {
    ZW_NEED_CLI_PROGRAM();
    ASSERT_TRUE(Ok(SaveProjectFile(folder + "p.tpz", TwoPlayers("Duel"))));
    // The file Qt's own reading of the arguments would have named instead.
    const std::string decoy = folder + "bad\xef\xbf\xbd\xef\xbf\xbd.txt";
    const std::string program = CliProgram().toStdString();
    for (const char* locale : {"LC_ALL=C", "LC_ALL=C.UTF-8"}) {
        SCOPED_TRACE(locale);
        const std::vector<std::string> env{locale, "LANGUAGE=ru"};
        ASSERT_TRUE(Ok(WriteWholeFile(decoy, "decoy")));
        for (const std::string name : {"bad\xff\xfe.txt", "\xcf\xf0\xe8.txt"}) {
            const std::string table = folder + name;
            ::unlink(table.c_str());
            RawRun r = RunWithBytes(program, {"compile", folder + "p.tpz", table}, env);
            ASSERT_EQ(r.code, 0) << r.err;
            ASSERT_EQ(ScanTemplates(Bytes(table)).size(), 1u) << name;
            r = RunWithBytes(program, {"list", table}, env);
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_NE(r.out.find("Duel"), std::string::npos) << r.out;
            r = RunWithBytes(program, {"import", table, "--all", folder + "\xcf\xf0\xe8"}, env);
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.out, "1\t" + folder + "\xcf\xf0\xe8/Duel.tpz\n");
            EXPECT_TRUE(Ok(LoadProjectFile(folder + "\xcf\xf0\xe8/Duel.tpz")));
            RemoveTree(folder + "\xcf\xf0\xe8");
            r = RunWithBytes(program, {"delete", table, "--all"}, env);
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_TRUE(ScanTemplates(Bytes(table)).empty());
            // A message names the file by its own bytes.
            r = RunWithBytes(program, {"check", folder + "bad\xff\xfe.tpz"}, env);
            EXPECT_EQ(r.code, 3);
            EXPECT_NE(r.err.find(folder + "bad\xff\xfe.tpz"), std::string::npos) << r.err;
        }
        EXPECT_EQ(Bytes(decoy), "decoy");
    }
}

TEST_F(FileNames, InProcessArgumentsKeepTheirBytes) {
    ASSERT_TRUE(Ok(SaveProjectFile(folder + "p.tpz", TwoPlayers("Duel"))));
    const std::string table = folder + "\xcf\xf0\xe8.txt";
    const CliRun r = Cli({"compile", LocalPathText(folder + "p.tpz"), LocalPathText(table)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ScanTemplates(Bytes(table)).size(), 1u);
    EXPECT_EQ(Cli({"layout", LocalPathText(folder + "p.tpz"), LocalPathText(folder + "bad\xff\xfe.tpz")}).code, 0);
    EXPECT_TRUE(Ok(LoadProjectFile(folder + "bad\xff\xfe.tpz")));
}

// Two tables whose templates have the same names but different projects:
// A's have an even number of zones, B's an odd one. The first template is
// large, so that its tidy layout keeps both runs between their check for
// existing files and their first write for a while.
std::string TableOf(int zones, int count) {
    std::string table = Read(QString::fromStdString(zw::test::BinDir()) + "/header.txt");
    for (int i = 0; i < count; ++i) {
        TRmg t = TwoPlayers("T" + std::to_string(i));
        t.Zones.resize(static_cast<size_t>(zones + (i == 0 ? 100 : 0)), t.Zones.back());
        for (size_t z = 2; z < t.Zones.size(); ++z) {
            TConnection c = t.Connections.front();
            c.ZoneA = static_cast<int>(z - 1);
            c.ZoneB = static_cast<int>(z);
            t.Connections.push_back(c);
        }
        EXPECT_TRUE(Ok(CompileIntoTable(table, t, t.Name)));
    }
    return table;
}

TEST_F(FileNames, TwoImportAllRunsIntoOneFolderNeverReplaceEachOther) {
    ZW_NEED_CLI_PROGRAM();
    Write(dir.filePath("a.txt"), TableOf(2, 150));
    Write(dir.filePath("b.txt"), TableOf(3, 150));
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const QString out = dir.filePath(QString("out%1").arg(round));
        QProcess a, b;
        StartCli(a, {"import", dir.filePath("a.txt"), "--all", out, "--tidy"});
        StartCli(b, {"import", dir.filePath("b.txt"), "--all", out, "--tidy"});
        const ProcessRun ra = Finish(a), rb = Finish(b);
        // One run may finish before the other starts; then the other finds
        // every file there and writes nothing. Never may both succeed.
        EXPECT_TRUE(ra.code == 3 || rb.code == 3) << ra.code << " " << rb.code;
        for (const auto& [run, zones] : {std::pair{&ra, size_t{2}}, std::pair{&rb, size_t{3}}}) {
            if (run->code == 3)
                EXPECT_NE(run->err.find("уже существует"), std::string::npos) << run->err;
            for (const QString& line : QString::fromStdString(run->out).split('\n', Qt::SkipEmptyParts)) {
                const Result<TRmg> project = LoadProjectFile(line.section('\t', 1).toStdString());
                ASSERT_TRUE(project.ok()) << project.error();
                EXPECT_EQ(project->Zones.size() % 2, zones % 2)
                    << "a reported file was replaced: " << line.toStdString();
            }
        }
    }
}

TEST_F(FileNames, ImportAllOnAFullDiskLeavesNoFolderOfItsOwn) {
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    Write(dir.filePath("a.txt"), TableOf(2, 3));
    ASSERT_TRUE(disk.Fill());
    const CliRun r = Cli({"import", dir.filePath("a.txt"), "--all", disk.Path("new/deeper")});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_FALSE(QFileInfo::exists(disk.Path("new")));
    // A folder that was there stays.
    ASSERT_TRUE(QDir().mkdir(disk.Path("kept")));
    EXPECT_EQ(Cli({"import", dir.filePath("a.txt"), "--all", disk.Path("kept")}).code, 3);
    EXPECT_TRUE(QFileInfo(disk.Path("kept")).isDir());
}

}  // namespace
