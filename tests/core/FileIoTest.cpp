// The one writer every save, compile, delete, import and render goes
// through: whole or nothing, the reason as the system words it, modes and
// owners kept, links followed, devices refused.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "project/FileIo.h"
#include "support/ResultAssert.h"
#include "support/SmallDisk.h"

namespace zw {
namespace {

using test::Ok;

// Reads a file for comparison. A failed read is recorded as a test failure and yields an empty
// string, so the comparison that follows fails too.
std::string Contents(const QString& path) {
    const Result<std::string> data = ReadWholeFile(path.toStdString());
    EXPECT_TRUE(data.ok()) << data.error();
    return data ? *data : std::string();
}

// True when written; `error` holds the message otherwise.
bool Write(const QString& path, std::string_view data, std::string& error) {
    const Result<> written = WriteWholeFile(path.toStdString(), data);
    error = written.error();
    return written.ok();
}

// Keeps the permission bits with setuid, setgid and sticky (07777), dropping the file type bits
// that stat also reports.
mode_t ModeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    return st.st_mode & 07777;
}

class FileIo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    // Hidden and system entries are listed too, so dot-named temporary files, FIFOs and sockets
    // left in the folder show up.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// With the small disk filled, writes of 1 to 200000 bytes must each fail with the system's reason
// and the file's name. The old file must stay as it was, and no new file may be created.
TEST(FileIoFullDisk, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    test::SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    const std::string old(1000, 'o');
    std::string error;
    ASSERT_TRUE(Write(disk.Path("old.txt"), old, error)) << error;
    ASSERT_TRUE(disk.Fill());
    // Small writes used to vanish into a buffer whose failed flush went
    // unnoticed; large ones failed with "Unknown error".
    for (const size_t size : {size_t{1}, size_t{100}, size_t{10000}, size_t{200000}}) {
        error.clear();
        EXPECT_FALSE(Write(disk.Path("old.txt"), std::string(size, 'n'), error)) << size;
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_NE(error.find("old.txt"), std::string::npos) << error;
        EXPECT_EQ(Contents(disk.Path("old.txt")), old) << size;
        error.clear();
        EXPECT_FALSE(Write(disk.Path("new.txt"), std::string(size, 'n'), error)) << size;
        EXPECT_FALSE(QFile::exists(disk.Path("new.txt")));
    }
    EXPECT_EQ(QDir(disk.Path(".")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".filler", "old.txt"}));  // no temporary file left
}

TEST_F(FileIo, AStreamedFileIsWrittenWholeOrNotAtAll) {
    const QString path = P("streamed.txt");
    std::string error;
    ASSERT_TRUE(Write(path, "old", error)) << error;
    // pieces(count, failure) builds a producer that offers count pieces of 1000 bytes, piece i
    // filled with 'a' + i. It stops early when the sink refuses a piece, then fails with failure
    // unless that is null.
    const auto pieces = [](int count, const char* failure) {
        return [count, failure](const ByteSink& sink) -> Result<> {
            for (int i = 0; i < count; ++i)
                if (!sink(std::string(1000, static_cast<char>('a' + i))))
                    return {};
            if (failure)
                return Fail(failure);
            return {};
        };
    };
    // A producer that fails after some pieces: the old file, its message,
    // no temporary file.
    const Result<> failed = WriteWholeFileFrom(path.toStdString(), pieces(5, "no picture"));
    // The producer's own message comes back unchanged, the old contents stay, and only the target
    // is left in the folder.
    EXPECT_EQ(failed.error(), "no picture");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(), QStringList{"streamed.txt"});
    // Every piece, in order.
    ASSERT_TRUE(WriteWholeFileFrom(path.toStdString(), pieces(5, nullptr)).ok());
    const std::string written = Contents(path);
    ASSERT_EQ(written.size(), 5000u);
    // 5 pieces give 5000 bytes. The last one, i = 4, is 'a' + 4, so bytes 4000 to 4999 are all
    // 'e'.
    EXPECT_EQ(written.substr(4000), std::string(1000, 'e'));
}

// The producer offers 4096-byte pieces until the sink returns false or 1000 have gone. It returns
// success, yet the result carries the disk's error; offered staying below 1000 shows the sink
// refused a piece once the disk was full.
TEST(FileIoFullDisk, AStreamedWriteStopsAtTheFirstFailedPiece) {
    test::SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    std::string error;
    ASSERT_TRUE(Write(disk.Path("old.txt"), "old", error)) << error;
    int offered = 0;
    const Result<> r = WriteWholeFileFrom(disk.Path("old.txt").toStdString(), [&](const ByteSink& sink) -> Result<> {
        while (offered < 1000 && sink(std::string(4096, 'n')))
            ++offered;
        return {};
    });
    EXPECT_NE(r.error().find("No space left on device"), std::string::npos) << r.error();
    EXPECT_LT(offered, 1000) << "the producer learns of the failure";
    EXPECT_EQ(Contents(disk.Path("old.txt")), "old");
    EXPECT_EQ(QDir(disk.Path(".")).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
}

TEST_F(FileIo, AReplacedFileKeepsItsModeBits) {
    // Plain modes, setuid (04755), setgid (02775) and a write-only file (0200). Each file is named
    // from its mode in octal, so 0640 gives m640.
    const mode_t modes[] = {0600, 0640, 0604, 04755, 02775, 0200};
    for (const mode_t mode : modes) {
        const QString path = P(QString("m%1").arg(mode, 0, 8));
        std::string error;
        ASSERT_TRUE(Write(path, "old", error)) << error;
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), mode), 0);
        ASSERT_TRUE(Write(path, "new", error)) << error << " mode " << std::oct << mode;
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
    // A new file gets what the umask leaves of rw-rw-rw-.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    std::string error;
    ASSERT_TRUE(Write(P("fresh"), "x", error)) << error;
    // With the common mask 022, this is 0666 & ~022 = 0644. umask is read by setting 022 and
    // restoring the old value at once.
    EXPECT_EQ(ModeOf(P("fresh")), 0666 & ~mask);
}

// Modes with no write bit, 0 included, are refused with the read-only message, and
// WriteTargetProblem gives that same message before any write. The mode is left as it was. Since
// root could open such files anyway, the refusal must rest on the mode bits.
TEST_F(FileIo, AFileWithoutWriteBitsIsRefusedEvenForRoot) {
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0555}, mode_t{0}}) {
        const QString path = P("ro");
        QFile::remove(path);
        std::string error;
        ASSERT_TRUE(Write(path, "old", error)) << error;
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), mode), 0);
        error.clear();
        EXPECT_FALSE(Write(path, "new", error)) << std::oct << mode;
        EXPECT_NE(error.find("только для чтения"), std::string::npos) << error;
        EXPECT_EQ(WriteTargetProblem(path.toStdString()).error(), error);
        EXPECT_EQ(ModeOf(path), mode);
        ::chmod(path.toLocal8Bit().constData(), 0600);
        // Read only after mode 0600 is restored, since a file of mode 0 cannot be read by a user
        // other than root.
        EXPECT_EQ(Contents(path), "old");
    }
    EXPECT_EQ(Entries(), QStringList{"ro"});
}

// Runs only as root. The file is given uid 4321, gid 8765 and mode 06750, and after a replace all
// three must hold along with the new contents.
TEST_F(FileIo, RootKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString path = P("owned");
    std::string error;
    ASSERT_TRUE(Write(path, "old", error)) << error;
    ASSERT_EQ(::chown(path.toLocal8Bit().constData(), 4321, 8765), 0);
    // Set after chown, since on Linux chown clears the setuid and setgid bits of a regular file.
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 06750), 0);
    ASSERT_TRUE(Write(path, "new", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 06750u);  // changing the owner must not drop setuid/setgid
    EXPECT_EQ(Contents(path), "new");
}

// The write goes from link through real/hop to real/deep/t.txt; each relative target is resolved
// from the folder of the link holding it. The real file gets the new contents and keeps 0640, both
// links stay links, and ResolveWriteTarget returns the final path.
TEST_F(FileIo, LinksAreFollowedAndKept) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("real/deep"));
    std::string error;
    ASSERT_TRUE(Write(P("real/deep/t.txt"), "old", error)) << error;
    // A relative link to a relative link, from another folder.
    ASSERT_EQ(::symlink("deep/t.txt", P("real/hop").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("real/hop", P("link").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::chmod(P("real/deep/t.txt").toLocal8Bit().constData(), 0640), 0);
    ASSERT_TRUE(Write(P("link"), "new", error)) << error;
    EXPECT_TRUE(QFileInfo(P("link")).isSymLink());
    EXPECT_TRUE(QFileInfo(P("real/hop")).isSymLink());
    EXPECT_EQ(Contents(P("real/deep/t.txt")), "new");
    EXPECT_EQ(ModeOf(P("real/deep/t.txt")), 0640u);
    EXPECT_EQ(ResolveWriteTarget(P("link").toStdString()), P("real/deep/t.txt").toStdString());
    EXPECT_TRUE(SameExistingFile(P("link").toStdString(), P("real/deep/t.txt").toStdString()));

    // A link that leads nowhere yet: its target is created, the link kept.
    ASSERT_EQ(::symlink("later.txt", P("dangling").toLocal8Bit().constData()), 0);
    // A dangling link's target, later.txt, is created beside the link, and the link is left in
    // place.
    ASSERT_TRUE(Write(P("dangling"), "made", error)) << error;
    EXPECT_TRUE(QFileInfo(P("dangling")).isSymLink());
    EXPECT_EQ(Contents(P("later.txt")), "made");

    // A loop is refused, and the links stay.
    ASSERT_EQ(::symlink("loop2", P("loop1").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("loop1", P("loop2").toLocal8Bit().constData()), 0);
    error.clear();
    // loop1 and loop2 point at each other, so resolving never ends. The write fails with loop1
    // named in the message.
    EXPECT_FALSE(Write(P("loop1"), "x", error));
    EXPECT_NE(error.find("loop1"), std::string::npos) << error;
    EXPECT_TRUE(QFileInfo(P("loop1")).isSymLink());
}

// Each target must be refused by WriteWholeFile with its reason and its path: /dev/null, a link to
// it, a FIFO, a bound Unix socket and a folder. WriteTargetProblem must give the same text, with
// ErrorKind::Unwritable.
TEST_F(FileIo, DevicesFifosSocketsAndFoldersAreRefused) {
    ASSERT_EQ(::mkfifo(P("fifo").toLocal8Bit().constData(), 0666), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = P("sock").toLocal8Bit();
    // sun_path must hold the path plus its ending zero byte, which the zeroed address supplies.
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    // bind creates the socket file at that path.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Refused as a device like /dev/null itself, so the link is followed before the file's type is
    // judged.
    ASSERT_EQ(::symlink("/dev/null", P("null-link").toLocal8Bit().constData()), 0);

    struct Case {
        QString path;
        const char* reason;
    } cases[] = {
        {"/dev/null", "устройство, канал или сокет"},
        {P("null-link"), "устройство, канал или сокет"},
        {P("fifo"), "устройство, канал или сокет"},
        {P("sock"), "устройство, канал или сокет"},
        {P("folder"), "папка"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Write(c.path, "data", error)) << c.path.toStdString();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.toStdString()), std::string::npos) << error;
        const Result<> target = WriteTargetProblem(c.path.toStdString());
        EXPECT_EQ(target.error(), error);
        EXPECT_EQ(target.kind(), ErrorKind::Unwritable);
    }
    // Nor are they read: a device or a FIFO may never end, and opening a
    // FIFO would wait for a writer.
    for (const Case& c : cases) {
        const Result<std::string> read = ReadWholeFile(c.path.toStdString());
        ASSERT_FALSE(read.ok()) << c.path.toStdString();
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(c.path.toStdString()), std::string::npos) << read.error();
    }
    // These devices never run out of bytes, so reading either to the end would not finish.
    for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
        const Result<std::string> read = ReadWholeFile(endless);
        ASSERT_FALSE(read.ok()) << endless;
        EXPECT_NE(read.error().find("устройство, канал или сокет"), std::string::npos) << read.error();
    }
    ::close(sock);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(QFileInfo(P("null-link")).isSymLink());
    // All special files and the link are still there, and nothing else was created.
    EXPECT_EQ(Entries(), (QStringList{"fifo", "folder", "null-link", "sock"}));
}

// A hard link, a symlink and a ./ path all count as the same file as a. b, with equal contents,
// does not, and a missing path is not the same file even as itself.
TEST_F(FileIo, SameExistingFileSeesLinksOfEveryKind) {
    std::string error;
    ASSERT_TRUE(Write(P("a"), "a", error));
    ASSERT_TRUE(Write(P("b"), "a", error));
    ASSERT_EQ(::link(P("a").toLocal8Bit().constData(), P("hard").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("a", P("soft").toLocal8Bit().constData()), 0);
    EXPECT_TRUE(SameExistingFile(P("a").toStdString(), P("hard").toStdString()));
    EXPECT_TRUE(SameExistingFile(P("soft").toStdString(), P("hard").toStdString()));
    EXPECT_TRUE(SameExistingFile(P("a").toStdString(), P("./a").toStdString()));
    EXPECT_FALSE(SameExistingFile(P("a").toStdString(), P("b").toStdString()));
    EXPECT_FALSE(SameExistingFile(P("missing").toStdString(), P("missing").toStdString()));
}

// A missing folder fails with the system's own reason, reported identically by WriteTargetProblem
// before any write. A path under a regular file fails with Not a directory.
TEST_F(FileIo, ATargetInAMissingFolderFailsWithTheReason) {
    std::string error;
    EXPECT_FALSE(Write(P("no/such/t.txt"), "x", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(WriteTargetProblem(P("no/such/t.txt").toStdString()).error(), error);
    ASSERT_TRUE(Write(P("file"), "x", error));
    EXPECT_NE(WriteTargetProblem(P("file/t.txt").toStdString()).error().find("Not a directory"), std::string::npos);
    // A name at the system's limit still gets a temporary file beside it.
    const QString longName = P(QString(255, 'n'));
    // 255 bytes is the usual name limit of Linux file systems; the write must still succeed and
    // read back.
    EXPECT_TRUE(Write(longName, "x", error)) << error;
    EXPECT_EQ(Contents(longName), "x");
}

// The names in a folder, as bytes.
std::vector<std::string> RawEntries(const QString& folder) {
    std::vector<std::string> names;
    // readdir gives each name as its bytes, with no decoding through QString. The entries . and ..
    // are skipped.
    if (DIR* d = ::opendir(folder.toLocal8Bit().constData())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        ::closedir(d);
    }
    // Sorted bytewise as unsigned chars, so the name starting with b (0x62) comes before the one
    // starting with byte 0xcf.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileIo, ANameThatIsNotUtf8IsWrittenAndReadByItsBytes) {
    // Windows-1251 "При.txt", and bytes that are no text at all.
    for (const std::string name : {std::string("\xcf\xf0\xe8.txt"), std::string("bad\xff\xfe.txt")}) {
        const std::string path = dir.path().toStdString() + "/" + name;
        ASSERT_TRUE(Ok(WriteWholeFile(path, "new"))) << name;
        const Result<std::string> back = ReadWholeFile(path);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, "new");
    }
    EXPECT_EQ(RawEntries(dir.path()), (std::vector<std::string>{"bad\xff\xfe.txt", "\xcf\xf0\xe8.txt"}));
    // QTemporaryDir cannot name them to remove them.
    for (const std::string& name : RawEntries(dir.path()))
        ::unlink((dir.path().toStdString() + "/" + name).c_str());
}

// An existing name is refused with the system's File exists message, existed is set to true and
// the other file is kept. A free name is written, and existed is set to false.
TEST_F(FileIo, WriteNewFileNeverReplacesAndSaysSo) {
    std::string error;
    ASSERT_TRUE(Write(P("taken.tpz"), "theirs", error)) << error;
    bool existed = false;
    const Result<> refused = WriteNewFile(P("taken.tpz").toStdString(), "ours", WriteSync::kReplacedOnly, existed);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(existed);
    EXPECT_NE(refused.error().find("File exists"), std::string::npos) << refused.error();
    EXPECT_EQ(Contents(P("taken.tpz")), "theirs");
    ASSERT_TRUE(Ok(WriteNewFile(P("free.tpz").toStdString(), "ours", WriteSync::kReplacedOnly, existed)));
    EXPECT_FALSE(existed);
    EXPECT_EQ(Contents(P("free.tpz")), "ours");
    EXPECT_EQ(Entries(), (QStringList{"free.tpz", "taken.tpz"}));
}

// Four forked children each try to claim all 40 names with WriteNewFile, each writing its letter
// 'a' + c, and record how many claims succeeded. Afterwards every name must hold exactly one byte,
// and each child's count of names with its letter must equal its recorded count.
TEST_F(FileIo, ManyWritersOfNewFilesNeverReplaceOneAnother) {
    // Each child claims the same 40 names; every name ends with exactly one
    // owner, and a child that was told "written" for a name owns it.
    constexpr int kChildren = 4, kNames = 40;
    std::vector<pid_t> pids;
    for (int c = 0; c < kChildren; ++c) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::string claimed;
            for (int n = 0; n < kNames; ++n) {
                bool existed = false;
                const std::string path = P(QString("p%1.tpz").arg(n)).toStdString();
                if (WriteNewFile(path, std::string(1, static_cast<char>('a' + c)), WriteSync::kReplacedOnly, existed))
                    claimed += static_cast<char>('0' + n % 10);
            }
            // The child ends with _exit and never returns into the test, so it skips the fixture's
            // teardown, whose QTemporaryDir would remove the shared folder. The exit code is 0
            // only if the count file was written.
            const std::string mine = P(QString("claims%1").arg(c)).toStdString();
            ::_exit(WriteWholeFile(mine, std::to_string(claimed.size())).ok() ? 0 : 1);
        }
        pids.push_back(pid);
    }
    for (const pid_t pid : pids)
        ::waitpid(pid, nullptr, 0);
    int owners[kChildren] = {};
    for (int n = 0; n < kNames; ++n) {
        const std::string owner = Contents(P(QString("p%1.tpz").arg(n)));
        ASSERT_EQ(owner.size(), 1u);
        ++owners[owner[0] - 'a'];
    }
    for (int c = 0; c < kChildren; ++c)
        EXPECT_EQ(std::to_string(owners[c]), Contents(P(QString("claims%1").arg(c))));
}

// Writing t.txt must remove only .t.txt.abCD1234.tmp: it is old, unlocked, belongs to this target
// and matches the naming pattern exactly. The held file is locked with flock through its own open,
// which blocks a lock taken through any other open, even in this process. The new file is too
// recent.
TEST_F(FileIo, OnlyOurOwnStaleUnlockedTemporariesOfTheTargetAreRemoved) {
    std::string error;
    // Made as a killed writer leaves them (the writer reads a folder's
    // temporaries when it first writes there).
    const auto make = [&](const QString& name, int ageSeconds) {
        QFile f(P(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left");
        f.close();
        // Access and modification times are both set ageSeconds back, as for a file untouched
        // since then.
        const timespec old[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, P(name).toLocal8Bit().constData(), old, 0), 0);
    };
    make(".t.txt.abCD1234.tmp", 120);   // a killed writer's: removed
    make(".t.txt.heldHELD.tmp", 120);   // a writer still at work holds it
    make(".t.txt.newNEW12.tmp", 0);     // may be a writer's of this moment
    make(".u.txt.abCD1234.tmp", 120);   // another target's
    make(".t.txt.ab-D1234.tmp", 120);   // not our pattern
    make(".t.txt.abCD1234.tmp~", 120);  // not our pattern
    const int held = ::open(P(".t.txt.heldHELD.tmp").toLocal8Bit().constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(Write(P("t.txt"), "new", error)) << error;
    ::close(held);
    EXPECT_EQ(Entries(), (QStringList{".t.txt.ab-D1234.tmp", ".t.txt.abCD1234.tmp~", ".t.txt.heldHELD.tmp",
                                      ".t.txt.newNEW12.tmp", ".u.txt.abCD1234.tmp", "t.txt"}));
}

// Twelve times, a child rewrites a 16 MiB table in a loop and is killed with SIGKILL after 20 ms
// plus 7 ms per round (20 to 97 ms), so the kill lands at different points of a write. At the end
// the folder must hold table.txt or nothing.
TEST_F(FileIo, AWriteKilledAtAnyMomentLeavesNoTemporaryFile) {
    const std::string target = P("table.txt").toStdString();
    const std::string data(16 << 20, 'x');
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The loop never ends by itself; only SIGKILL stops this child.
            for (;;)
                (void)WriteWholeFile(target, data, WriteSync::kReplacedOnly);
        }
        ::usleep(static_cast<useconds_t>(20000 + 7000 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    const QStringList left = Entries();
    EXPECT_TRUE(left.isEmpty() || left == QStringList{"table.txt"}) << left.join(", ").toStdString();
}

// For a file that is not there, FlushFilesToDisk returns false with the file's name in the error.
TEST_F(FileIo, FlushFilesToDiskNamesAFileThatIsGone) {
    std::string error;
    ASSERT_TRUE(Write(P("a.tpz"), "a", error));
    EXPECT_TRUE(FlushFilesToDisk({P("a.tpz").toStdString()}, dir.path().toStdString(), error)) << error;
    EXPECT_FALSE(FlushFilesToDisk({P("gone.tpz").toStdString()}, dir.path().toStdString(), error));
    EXPECT_NE(error.find("gone.tpz"), std::string::npos) << error;
}

}  // namespace
}  // namespace zw
