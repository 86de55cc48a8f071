// The one writer every save, compile, delete, import and render goes
// through: whole or nothing, the reason as the system words it, modes and
// owners kept, links followed, devices refused.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "support/SmallDisk.h"
#include "project/FileIo.h"

namespace zw {
namespace {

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

mode_t ModeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    return st.st_mode & 07777;
}

class FileIo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot); }
};

TEST(FileIoFullDisk, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    test::SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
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

TEST_F(FileIo, AReplacedFileKeepsItsModeBits) {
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
    EXPECT_EQ(ModeOf(P("fresh")), 0666 & ~mask);
}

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
        EXPECT_EQ(WriteTargetProblem(path.toStdString()), error);
        EXPECT_EQ(ModeOf(path), mode);
        ::chmod(path.toLocal8Bit().constData(), 0600);
        EXPECT_EQ(Contents(path), "old");
    }
    EXPECT_EQ(Entries(), QStringList{"ro"});
}

TEST_F(FileIo, RootKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const QString path = P("owned");
    std::string error;
    ASSERT_TRUE(Write(path, "old", error)) << error;
    ASSERT_EQ(::chown(path.toLocal8Bit().constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 06750), 0);
    ASSERT_TRUE(Write(path, "new", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 06750u);  // changing the owner must not drop setuid/setgid
    EXPECT_EQ(Contents(path), "new");
}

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
    ASSERT_TRUE(Write(P("dangling"), "made", error)) << error;
    EXPECT_TRUE(QFileInfo(P("dangling")).isSymLink());
    EXPECT_EQ(Contents(P("later.txt")), "made");

    // A loop is refused, and the links stay.
    ASSERT_EQ(::symlink("loop2", P("loop1").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("loop1", P("loop2").toLocal8Bit().constData()), 0);
    error.clear();
    EXPECT_FALSE(Write(P("loop1"), "x", error));
    EXPECT_NE(error.find("loop1"), std::string::npos) << error;
    EXPECT_TRUE(QFileInfo(P("loop1")).isSymLink());
}

TEST_F(FileIo, DevicesFifosSocketsAndFoldersAreRefused) {
    ASSERT_EQ(::mkfifo(P("fifo").toLocal8Bit().constData(), 0666), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = P("sock").toLocal8Bit();
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::symlink("/dev/null", P("null-link").toLocal8Bit().constData()), 0);

    struct Case {
        QString path;
        const char* reason;
    } cases[] = {
        {"/dev/null", "устройство, канал или сокет"}, {P("null-link"), "устройство, канал или сокет"},
        {P("fifo"), "устройство, канал или сокет"},   {P("sock"), "устройство, канал или сокет"},
        {P("folder"), "папка"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Write(c.path, "data", error)) << c.path.toStdString();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.toStdString()), std::string::npos) << error;
        EXPECT_EQ(WriteTargetProblem(c.path.toStdString()), error);
    }
    ::close(sock);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(QFileInfo(P("null-link")).isSymLink());
    EXPECT_EQ(Entries(), (QStringList{"fifo", "folder", "null-link", "sock"}));
}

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

TEST_F(FileIo, ATargetInAMissingFolderFailsWithTheReason) {
    std::string error;
    EXPECT_FALSE(Write(P("no/such/t.txt"), "x", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(WriteTargetProblem(P("no/such/t.txt").toStdString()), error);
    ASSERT_TRUE(Write(P("file"), "x", error));
    EXPECT_NE(WriteTargetProblem(P("file/t.txt").toStdString()).find("Not a directory"), std::string::npos);
    // A name at the system's limit still gets a temporary file beside it.
    const QString longName = P(QString(255, 'n'));
    EXPECT_TRUE(Write(longName, "x", error)) << error;
    EXPECT_EQ(Contents(longName), "x");
}

}  // namespace
}  // namespace zw
