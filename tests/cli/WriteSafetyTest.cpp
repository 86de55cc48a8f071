// What the commands do when writing goes wrong: a full disk, a device as
// the output, another program changing the same table, too little memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "CliTestSupport.h"
#include "project/FileLock.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "support/SmallDisk.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;

namespace {

// Each test gets a fresh temporary folder. P names a file in it, and SaveProject stops the test
// when a project cannot be saved. Names lists a table's template names in the order ScanTemplates
// finds them, which is the order the tests compare against.
class WriteSafety : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    void SaveProject(const QString& path, const TRmg& t) { ASSERT_TRUE(Ok(SaveProjectFile(path.toStdString(), t))); }
    std::vector<std::string> Names(const QString& table) {
        std::vector<std::string> names;
        for (const TTemplateInside& e : ScanTemplates(Read(table)))
            names.push_back(e.TemplateName);
        return names;
    }
};

// Sets an environment variable for one test.
class ScopedEnv {
public:
    // Sets the variable at construction and unsets it at destruction, so it lasts one scope; an
    // earlier value of the same variable is not restored.
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) { qputenv(name, value); }
    ~ScopedEnv() { qunsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* name_;
};

// Each command runs on a small mounted disk that has just been filled. It must exit with 3, give
// the system's reason, print nothing on stdout and leave every file found there byte for byte.
// Without such a disk the test is skipped.
TEST_F(WriteSafety, AFullDiskKeepsEveryOldFileAndSaysWhy) {
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), disk.Path("t.txt")}).code, 0);
    SaveProject(disk.Path("old.tpz"), DefaultTemplate);
    ASSERT_EQ(Cli({"render", P("a.tpz"), disk.Path("old.png"), "--size", "8x8"}).code, 0);
    // Snapshot of names and contents taken before any failing command, so every case is compared
    // with the same state.
    const QStringList files = QDir(disk.Path(".")).entryList(QDir::Files);
    std::map<QString, std::string> before;
    for (const QString& f : files)
        before[f] = Read(disk.Path(f));

    struct Case {
        QStringList args;
        int sparePages;  // compile and delete first need room for their lock file
    } cases[] = {
        {{"compile", P("a.tpz"), disk.Path("t.txt"), "--name", "Second"}, 1},
        {{"compile", P("a.tpz"), disk.Path("t.txt")}, 1},
        {{"compile", P("a.tpz"), disk.Path("t.txt")}, 0},  // not even the lock fits
        {{"delete", disk.Path("t.txt"), "#1"}, 1},
        {{"import", disk.Path("t.txt"), "#1", disk.Path("old.tpz")}, 0},
        {{"render", P("a.tpz"), disk.Path("old.png")}, 0},
        {{"import", disk.Path("t.txt"), "--all", disk.Path(".")}, 0},
    };
    for (const Case& c : cases) {
        // Refilled for every case, leaving c.sparePages free. With 1, a compile or delete can
        // create its lock and then fails on the table; with 0, it fails on the lock itself.
        ASSERT_TRUE(disk.Fill(c.sparePages));
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, 3) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        for (const auto& [f, bytes] : before)
            EXPECT_EQ(Read(disk.Path(f)), bytes) << f.toStdString();
    }
    EXPECT_EQ(QDir(disk.Path(".")).entryList(QDir::Files), files);  // no temporary or lock file left
}

// A FIFO made in the test folder and /dev/null are refused as outputs by all four writing
// commands, with exit code 3. The last check shows /dev/null is still a character device, which
// would not hold had a command replaced it with a regular file.
TEST_F(WriteSafety, DevicesAndFifosAreNeverOutputs) {
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    ASSERT_EQ(::mkfifo(P("fifo").toLocal8Bit().constData(), 0666), 0);
    for (const QString& out : {QString("/dev/null"), P("fifo")}) {
        const QStringList runs[] = {
            {"compile", P("a.tpz"), out},
            {"delete", out, "#1"},
            {"import", P("t.txt"), "#1", out},
            {"render", P("a.tpz"), out},
        };
        for (const QStringList& args : runs) {
            const CliRun r = Cli(args);
            EXPECT_EQ(r.code, 3) << args.join(' ').toStdString();
            EXPECT_NE(r.err.find("устройство, канал или сокет"), std::string::npos) << r.err;
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// The table gets mode 0640 and a relative symlink. After a compile and a delete made through the
// link, the link is still a link and the real file keeps 0640. Traced: compile --name First makes
// First, the compile through the link adds Duel, and deleting First leaves only Duel.
TEST_F(WriteSafety, ATableKeepsItsModeAndItsLink) {
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "First"}).code, 0);
    ASSERT_EQ(::chmod(P("t.txt").toLocal8Bit().constData(), 0640), 0);
    ASSERT_TRUE(QFile::link("t.txt", P("link.txt")));
    for (const QStringList& args :
         {QStringList{"compile", P("a.tpz"), P("link.txt")}, QStringList{"delete", P("link.txt"), "First"}}) {
        const CliRun r = Cli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(QFileInfo(P("link.txt")).isSymLink());
        struct stat st {};
        ASSERT_EQ(::stat(P("t.txt").toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    EXPECT_EQ(Names(P("t.txt")), std::vector<std::string>{"Duel"});
}

// While this process holds the table's lock, compile and delete wait the 200 ms set in
// ZONEWRIGHT_LOCK_WAIT_MS, then give up with exit code 3 and leave the table unchanged; once the
// lock is released, a delete goes through.
TEST_F(WriteSafety, AHeldLockStopsCompileAndDeleteAfterTheWait) {
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    const std::string table = Read(P("t.txt"));
    FileLock held(P("t.txt").toStdString());
    ASSERT_TRUE(Ok(held.Lock(0)));
    const ScopedEnv shortWait("ZONEWRIGHT_LOCK_WAIT_MS", "200");
    for (const QStringList& args :
         {QStringList{"compile", P("a.tpz"), P("t.txt")}, QStringList{"delete", P("t.txt"), "#1"}}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 3) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("другая программа"), std::string::npos) << r.err;
        EXPECT_EQ(Read(P("t.txt")), table);
    }
    held.Unlock();
    EXPECT_EQ(Cli({"delete", P("t.txt"), "#1"}).code, 0);
}

TEST_F(WriteSafety, CompileReadsTheTableOnlyOnceItHoldsTheLock) {
    ZW_NEED_CLI_PROGRAM();
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    SaveProject(P("b.tpz"), TwoPlayers("Meanwhile"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "First"}).code, 0);
    FileLock held(P("t.txt").toStdString());
    ASSERT_TRUE(Ok(held.Lock(0)));
    // A separate process, so it can block on the held lock while the test goes on; the 500 ms
    // sleep gives it time to reach that wait.
    QProcess waiting;
    StartCli(waiting, {"compile", P("a.tpz"), P("t.txt")});
    ASSERT_TRUE(waiting.waitForStarted());
    QThread::msleep(500);
    // Another program's change while the command waits.
    {
        std::string text = Read(P("t.txt"));
        TRmg t = TwoPlayers("Meanwhile");
        ASSERT_TRUE(Ok(CompileIntoTable(text, t, "Meanwhile")));
        Write(P("t.txt"), text);
    }
    held.Unlock();
    const ProcessRun r = Finish(waiting);
    EXPECT_EQ(r.code, 0) << r.err;
    // Meanwhile sits between First and Duel. The waiting compile appended Duel to the table as it
    // stood after the change, so it read the file only after taking the lock; a read made before
    // the wait would have dropped Meanwhile.
    EXPECT_EQ(Names(P("t.txt")), (std::vector<std::string>{"First", "Meanwhile", "Duel"}));
    EXPECT_FALSE(QFile::exists(P("t.txt.lock")));
}

// Two compiles of different projects run at once on the same large table. Both must succeed, and
// the table must end with three templates, One and Two once each, so neither write lost the
// other's template.
TEST_F(WriteSafety, TwoCompilesAtOnceBothLand) {
    ZW_NEED_CLI_PROGRAM();
    // A large table, so that reading and writing it take a while: one
    // template of many rows.
    std::string table = Read(QString::fromStdString(zw::test::BinDir()) + "/header.txt") + "Filler\t4\t9\t\r\n";
    const std::string row = std::string(300, '\t') + "\r\n";
    // The table grows to at least 20 << 20 = 20,971,520 bytes.
    while (table.size() < (size_t{20} << 20))
        table += row;
    Write(P("t.txt"), table);
    SaveProject(P("a.tpz"), TwoPlayers("One"));
    SaveProject(P("b.tpz"), TwoPlayers("Two"));
    QProcess one, two;
    StartCli(one, {"compile", P("a.tpz"), P("t.txt")});
    StartCli(two, {"compile", P("b.tpz"), P("t.txt")});
    const ProcessRun r1 = Finish(one), r2 = Finish(two);
    EXPECT_EQ(r1.code, 0) << r1.err;
    EXPECT_EQ(r2.code, 0) << r2.err;
    const std::vector<std::string> names = Names(P("t.txt"));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "One"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Two"), 1);
}

TEST_F(WriteSafety, RunningOutOfMemoryIsAMessageNotACrash) {
    ZW_NEED_CLI_PROGRAM();
    // A sparse table just under the size limit: reading it needs more
    // memory than the process may have.
    QFile big(P("big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize makes a sparse file of kMaxTableFileSize bytes without writing them, so it takes
    // little disk while its size is the full limit.
    ASSERT_TRUE(big.resize(static_cast<qint64>(kMaxTableFileSize)));
    big.close();
    // The lambda caps the data segment at 128 << 20 bytes (128 MiB). The command must then end
    // normally with code 3 and a message about memory, not be killed.
    const ProcessRun r = RunCliProgram({"list", P("big.txt")}, QProcessEnvironment::systemEnvironment(), [] {
        const rlimit limit{size_t{128} << 20, size_t{128} << 20};
        ::setrlimit(RLIMIT_DATA, &limit);
    });
    EXPECT_TRUE(r.exitedNormally);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("памяти"), std::string::npos) << r.err;  // "недостаточно памяти", "Недостаточно памяти"
}

TEST_F(WriteSafety, RenderWithoutMemoryForThePictureSaysSoOnce) {
    ZW_NEED_CLI_PROGRAM();
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    // 8000 x 8000 is within the pixel budget, but its 256 MB do not fit
    // under the limit: one message, no drawing on a picture that is not there.
    const ProcessRun r = RunCliProgram({"render", P("a.tpz"), P("a.png"), "--size", "8000x8000"},
                                       QProcessEnvironment::systemEnvironment(), [] {
                                           // 160 << 20 = 167,772,160 bytes, below the 256,000,000
                                           // bytes an 8000 x 8000 picture takes at 4 bytes a
                                           // pixel.
                                           const rlimit limit{size_t{160} << 20, size_t{160} << 20};
                                           ::setrlimit(RLIMIT_DATA, &limit);
                                       });
    EXPECT_TRUE(r.exitedNormally);
    EXPECT_EQ(r.code, 3);
    // Exactly one newline on stderr means one message. Failure output is cut to 2000 bytes so that
    // a flood of repeated messages stays readable.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find("8000x8000"), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find("памяти"), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_FALSE(QFile::exists(P("a.png")));
}

// With no runtime folder, no platform chosen and an English locale, a render must still write
// nothing on stderr. Stdout must begin with "wrote ", and the PNG must be one QImage can load.
TEST_F(WriteSafety, RenderPrintsNothingButItsResult) {
    ZW_NEED_CLI_PROGRAM();
    SaveProject(P("a.tpz"), TwoPlayers("Duel"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.remove("QT_QPA_PLATFORM");
    env.insert("LANG", "en_US.UTF-8");
    const ProcessRun r = RunCliProgram({"render", P("a.tpz"), P("a.png")}, env);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("wrote ", 0), 0u) << r.out;
    EXPECT_FALSE(QImage(P("a.png")).isNull());
}

}  // namespace
