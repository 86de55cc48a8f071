#include "project/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>
#include <system_error>

#include "i18n/Translate.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/file.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <random>

#include "project/FileLock.h"
#endif

namespace zw {

namespace {

std::string DirectoryReason() { return translate("FileIo", "это папка, а не файл"); }
std::string SpecialFileReason() { return translate("FileIo", "это не обычный файл, а устройство, канал или сокет"); }
std::string ReadOnlyReason() { return translate("FileIo", "файл доступен только для чтения"); }

std::string WriteFailed(const std::string& path, const std::string& reason) {
    return WithArgs(translate("FileIo", "Не удалось записать файл %1: %2"), {path, reason});
}

std::string ReadFailed(const std::string& path, const std::string& reason) {
    return WithArgs(translate("FileIo", "Не удалось прочитать файл %1: %2"), {path, reason});
}

std::string TooLarge(const std::string& path, size_t maxBytes) {
    return WithArgs(translate("FileIo", "Не удалось прочитать файл %1: файл больше %2 байт"),
                    {path, std::to_string(maxBytes)});
}

// A producer of bytes that are all there already. A failed write is
// reported by the writer itself.
std::function<Result<>(const ByteSink&)> WholeData(std::string_view data) {
    return [data](const ByteSink& sink) {
        (void)sink(data);
        return Result<>{};
    };
}

}  // namespace

#if defined(Q_OS_UNIX)

namespace {

constexpr size_t kSuffixLength = 8;

// The reason as the system words it ("No space left on device").
std::string SystemReason(int code) { return std::system_category().message(code); }

// Follows the symbolic links of `path`, the last one too even when it leads
// nowhere yet. False (with `code`) on a loop or an unreadable link.
bool ResolveLinks(const std::string& path, std::string& resolved, int& code) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = current;
            return true;
        }
        std::string link(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
            if (n < 0) {
                code = errno;
                return false;
            }
            if (static_cast<size_t>(n) < link.size()) {
                link.resize(static_cast<size_t>(n));
                break;
            }
            link.resize(link.size() * 2);
        }
        if (link.empty()) {
            code = ENOENT;
            return false;
        }
        const size_t slash = current.rfind('/');
        if (link.front() == '/' || slash == std::string::npos)
            current = link;
        else
            current = current.substr(0, slash + 1) + link;
    }
    code = ELOOP;
    return false;
}

// Why the resolved target cannot be replaced, or empty. Sets `exists` and,
// for an existing file, `st`.
std::string TargetReason(const std::string& target, bool& exists, struct stat& st) {
    exists = false;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return SystemReason(errno);
        // A new file: its folder must be there.
        const size_t slash = target.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return {};
        struct stat folder {};
        if (::stat(target.substr(0, slash).c_str(), &folder) != 0)
            return SystemReason(errno);
        return S_ISDIR(folder.st_mode) ? std::string() : SystemReason(ENOTDIR);
    }
    exists = true;
    if (S_ISDIR(st.st_mode))
        return DirectoryReason();
    if (!S_ISREG(st.st_mode))
        return SpecialFileReason();
    // Root may write anything, but a file without a write bit was made
    // read-only on purpose.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return ReadOnlyReason();
    if (::access(target.c_str(), W_OK) != 0)
        return SystemReason(errno);
    return {};
}

std::string RandomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    std::string s(kSuffixLength, '0');
    for (char& c : s)
        c = kChars[random() % (sizeof kChars - 1)];
    return s;
}

// A file system that keeps no owner or mode refuses to set them; the new
// file then has what the file system gives every file.
bool Unsupported(int code) { return code == EPERM || code == EOPNOTSUPP || code == ENOSYS; }

// Our temporary files beside a target are named ".<base>.<suffix>.tmp",
// where <base> is the target's name cut to 40 bytes.
std::string TempBase(const std::string& name) { return name.size() > 40 ? name.substr(0, 40) : name; }

// The target's base name in one of our temporary names
// (".<base>.<suffix>.tmp"), or empty when the name is not one of ours.
std::string TemporaryBase(const std::string& entry) {
    const size_t tail = 1 + kSuffixLength + 4;  // ".<suffix>.tmp"
    if (entry.size() < 1 + 1 + tail || entry.size() > 1 + 40 + tail || entry[0] != '.' ||
        entry.compare(entry.size() - 4, 4, ".tmp") != 0 || entry[entry.size() - tail] != '.')
        return {};
    const auto suffix = entry.begin() + static_cast<std::ptrdiff_t>(entry.size() - tail + 1);
    if (!std::all_of(suffix, suffix + static_cast<std::ptrdiff_t>(kSuffixLength),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return {};
    return entry.substr(1, entry.size() - 1 - tail);
}

bool OldEnoughToBeStale(const struct stat& st) {
    return (::time(nullptr) - st.st_mtime) * 1000 > FileLock::kStaleAfterMs;
}

// What a folder held of our stale temporaries when it was last looked at,
// by the base name of their target. A folder is read again once its list is
// as old as a stale lock, so writing many files into one folder reads it
// rarely, not once a file.
struct FolderScan {
    std::chrono::steady_clock::time_point at;
    std::multimap<std::string, std::string> stale;  // base -> entry
};

FolderScan ScanFolder(const std::string& folder) {
    FolderScan scan{std::chrono::steady_clock::now(), {}};
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return scan;
    const int dirFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        std::string base = TemporaryBase(entry);
        if (base.empty())
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            OldEnoughToBeStale(st))
            scan.stale.emplace(std::move(base), entry);
    }
    ::closedir(dir);
    return scan;
}

// Removes the temporaries a killed writer of the same target left behind:
// only our exact naming pattern, only files older than a stale lock, and
// only those no running writer holds (a writer keeps its temporary locked).
void RemoveStaleTemporaries(const std::string& folder, const std::string& base) {
    static std::mutex mutex;
    static std::map<std::string, FolderScan> scans;
    // The folder by its identity (a relative name means another folder once
    // the working folder changes); its birth time tells a new folder from
    // an old one whose number it reuses.
    struct statx id {};
    if (::statx(AT_FDCWD, folder.empty() ? "." : folder.c_str(), 0, STATX_INO | STATX_BTIME, &id) != 0)
        return;
    const std::string key = std::to_string(id.stx_dev_major) + ":" + std::to_string(id.stx_dev_minor) + ":" +
                            std::to_string(id.stx_ino) + ":" + std::to_string(id.stx_btime.tv_sec) + "." +
                            std::to_string(id.stx_btime.tv_nsec);
    const std::lock_guard<std::mutex> hold(mutex);
    auto it = scans.find(key);
    if (it == scans.end() ||
        std::chrono::steady_clock::now() - it->second.at > std::chrono::milliseconds(FileLock::kStaleAfterMs)) {
        if (scans.size() > 64)
            scans.clear();
        it = scans.insert_or_assign(key, ScanFolder(folder)).first;
    }
    auto [from, to] = it->second.stale.equal_range(base);
    for (auto e = from; e != to; ++e) {
        const std::string path = folder + e->second;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !OldEnoughToBeStale(st))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    it->second.stale.erase(from, to);
}

// A temporary file beside the target, locked while we write it. Where the
// system has unnamed files (O_TMPFILE) it gets a name only just before it
// replaces the target, so a writer killed meanwhile leaves nothing behind.
class TempFile {
public:
    TempFile(const std::string& folder, const std::string& base, mode_t mode, bool unnamed)
        : folder_(folder), base_(base) {
#if defined(O_TMPFILE)
        if (unnamed)
            fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX | LOCK_NB);
            return;
        }
#else
        (void)unnamed;
#endif
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            name_ = NewName();
            fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0)
            name_.clear();
        else
            ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return fd_; }
    bool Unnamed() const { return fd_ >= 0 && name_.empty(); }

    // Gives an unnamed file its temporary name (with the lock kept); a
    // named one has it already. False with errno set.
    bool Name() {
        if (!name_.empty())
            return true;
        const std::string byFd = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = NewName();
            if (::linkat(AT_FDCWD, byFd.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    const std::string& Path() const { return name_; }
    // After a successful rename the name belongs to the target.
    void Committed() { name_.clear(); }
    int Close() {
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed;
    }

private:
    std::string NewName() const { return folder_ + "." + base_ + "." + RandomSuffix() + ".tmp"; }

    std::string folder_, base_, name_;
    int fd_ = -1;
};

// Moves `from` to `to` only when `to` does not exist, in one step: EEXIST
// when it does (also when it appeared a moment ago).
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
#endif
    // A file system without it: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// The one writer: the bytes `produce` hands to its sink go into a temporary
// file that then takes the target's place (with `replace`) or a new name
// that nothing else holds (without it).
Result<> Write(const std::string& path, const std::function<Result<>(const ByteSink&)>& produce, WriteSync sync,
               bool replace, bool* existed, bool unnamed = true) {
    const auto fail = [&](const std::string& reason) -> Result<> {
        return Fail(ErrorKind::Unwritable, WriteFailed(path, reason));
    };
    std::string target;
    int code = 0;
    if (!ResolveLinks(path, target, code))
        return fail(SystemReason(code));
    bool exists = false;
    struct stat old {};
    if (!replace) {
        if (::lstat(target.c_str(), &old) == 0) {
            if (existed)
                *existed = true;
            return fail(SystemReason(EEXIST));
        }
    }
    if (const std::string reason = TargetReason(target, exists, old); !reason.empty())
        return fail(reason);

    // The temporary file lives in the target's folder, so the rename cannot
    // cross file systems. Its name is short whatever the target's length.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = TempBase(slash == std::string::npos ? target : target.substr(slash + 1));
    RemoveStaleTemporaries(folder, base);
    // A new file gets the usual mode (the umask applies); a replacing one
    // stays private until it gets the old file's mode.
    std::optional<TempFile> temp(std::in_place, folder, base, exists ? 0600 : 0666, unnamed);
    if (temp->Fd() < 0)
        return Fail(ErrorKind::Unwritable,
                    WithArgs(translate("FileIo", "Не удалось создать файл %1: %2"), {path, SystemReason(errno)}));
    const auto abandon = [&](int reason) {
        temp.reset();
        return fail(SystemReason(reason));
    };

    int writeError = 0;
    const ByteSink sink = [&](std::string_view data) {
        for (size_t done = 0; writeError == 0 && done < data.size();) {
            const size_t chunk = std::min<size_t>(data.size() - done, size_t{1} << 30);
            const ssize_t n = ::write(temp->Fd(), data.data() + done, chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                writeError = n < 0 ? errno : ENOSPC;
            else
                done += static_cast<size_t>(n);
        }
        return writeError == 0;
    };
    const Result<> produced = produce(sink);
    if (writeError != 0)
        return abandon(writeError);
    if (!produced) {
        temp.reset();
        return produced;
    }
    const int fd = temp->Fd();
    if (exists) {
        // Owner first: changing it may clear the setuid and setgid bits.
        if (::geteuid() == 0) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0 && !Unsupported(errno))
                return abandon(errno);
        } else if (old.st_gid != ::getegid()) {
            // Kept when the user belongs to that group; otherwise the user's own.
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {}
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0 && !Unsupported(errno))
            return abandon(errno);
    }
    const bool durable = sync == WriteSync::kAlways || exists;
    if (durable && ::fsync(fd) != 0 && errno != EINVAL)
        return abandon(errno);
#if defined(SYNC_FILE_RANGE_WRITE)
    // Not waited for here: the disk starts on it while the caller writes
    // the next file, and FlushFilesToDisk waits for them all.
    if (!durable)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    if (!temp->Name()) {
        // The system could not name the unnamed file (no /proc): write it
        // again, as a named temporary.
        if (!temp->Unnamed())
            return abandon(errno);
        temp.reset();
        return Write(path, produce, sync, replace, existed, false);
    }
    const int closed = temp->Close();
    if (closed != 0 && errno != EINTR)
        return abandon(errno);
    if (replace) {
        if (::rename(temp->Path().c_str(), target.c_str()) != 0)
            return abandon(errno);
    } else if (const int refused = RenameNoReplace(temp->Path(), target); refused != 0) {
        if (refused == EEXIST && existed)
            *existed = true;
        return abandon(refused);
    }
    temp->Committed();
    if (durable) {
        // The new directory entry; some file systems cannot sync a folder,
        // and the file is in place either way.
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return {};
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path, size_t maxBytes) {
    // Only regular files are read: a device or a FIFO may never end. The
    // kind is looked at before opening (opening a FIFO waits for a writer,
    // opening a device may act on it) and again on what was opened.
    const auto kindReason = [](const struct stat& st) {
        return S_ISDIR(st.st_mode) ? DirectoryReason() : S_ISREG(st.st_mode) ? std::string() : SpecialFileReason();
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (const std::string reason = kindReason(st); !reason.empty())
            return Fail(ErrorKind::Unreadable, ReadFailed(path, reason));
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(ErrorKind::Unreadable,
                    WithArgs(translate("FileIo", "Не удалось открыть файл %1: %2"), {path, SystemReason(errno)}));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0)
        return Fail(ErrorKind::Unreadable, ReadFailed(path, SystemReason(errno)));
    if (const std::string reason = kindReason(st); !reason.empty())
        return Fail(ErrorKind::Unreadable, ReadFailed(path, reason));
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return Fail(ErrorKind::Unreadable, TooLarge(path, maxBytes));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    // A file may grow while it is read, so the limit is applied while reading too.
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(ErrorKind::Unreadable, ReadFailed(path, SystemReason(errno)));
        if (n == 0)
            break;
        if (static_cast<uint64_t>(n) > maxBytes - bytes.size())
            return Fail(ErrorKind::Unreadable, TooLarge(path, maxBytes));
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

Result<> WriteWholeFileFrom(const std::string& path, const std::function<Result<>(const ByteSink&)>& produce,
                            WriteSync sync) {
    return Write(path, produce, sync, true, nullptr);
}

Result<> WriteWholeFile(const std::string& path, std::string_view data, WriteSync sync) {
    return Write(path, WholeData(data), sync, true, nullptr);
}

Result<> WriteNewFile(const std::string& path, std::string_view data, WriteSync sync, bool& existed) {
    existed = false;
    return Write(path, WholeData(data), sync, false, &existed);
}

Result<> WriteTargetProblem(const std::string& path) {
    std::string target;
    int code = 0;
    if (!ResolveLinks(path, target, code))
        return Fail(ErrorKind::Unwritable, WriteFailed(path, SystemReason(code)));
    bool exists = false;
    struct stat st {};
    const std::string reason = TargetReason(target, exists, st);
    if (!reason.empty())
        return Fail(ErrorKind::Unwritable, WriteFailed(path, reason));
    return {};
}

std::string ResolveWriteTarget(const std::string& path) {
    std::string target;
    int code = 0;
    return ResolveLinks(path, target, code) ? target : path;
}

int64_t ExistingFileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

bool MakeFolders(const std::string& path, std::vector<std::string>& made, std::string& error) {
    made.clear();
    std::vector<std::string> missing;
    std::string current = path;
    while (current.size() > 1 && current.back() == '/')
        current.pop_back();
    for (;;) {
        struct stat st {};
        if (::stat(current.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                break;
            error = WithArgs(translate("FileIo", "Не удалось создать папку %1: %2"), {path, SystemReason(ENOTDIR)});
            return false;
        }
        missing.push_back(current);
        const size_t slash = current.rfind('/');
        if (slash == std::string::npos || slash == 0)
            break;
        current.resize(slash);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) {
            error = WithArgs(translate("FileIo", "Не удалось создать папку %1: %2"), {path, SystemReason(errno)});
            RemoveEmptyFolders(made);
            made.clear();
            return false;
        }
        made.push_back(*it);
    }
    return true;
}

void RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        ::rmdir(it->c_str());
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

#else  // Windows: the system's own replace-on-commit file.

Result<std::string> ReadWholeFile(const std::string& path, size_t maxBytes) {
    const QFileInfo info(QString::fromStdString(path));
    if (info.isDir())
        return Fail(ErrorKind::Unreadable, ReadFailed(path, DirectoryReason()));
    if (info.exists() && !info.isFile())
        return Fail(ErrorKind::Unreadable, ReadFailed(path, SpecialFileReason()));
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return Fail(ErrorKind::Unreadable, WithArgs(translate("FileIo", "Не удалось открыть файл %1: %2"),
                                                    {path, f.errorString().toStdString()}));
    const auto tooLarge = [&] { return Fail(ErrorKind::Unreadable, TooLarge(path, maxBytes)); };
    // A file may grow while it is read, so the limit is applied while reading too.
    std::string bytes;
    if (!f.isSequential()) {
        if (static_cast<uint64_t>(f.size()) > maxBytes)
            return tooLarge();
        bytes.reserve(static_cast<size_t>(f.size()));
    }
    char chunk[1 << 16];
    for (;;) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0)
            return Fail(ErrorKind::Unreadable, ReadFailed(path, f.errorString().toStdString()));
        if (n == 0)
            break;
        if (static_cast<uint64_t>(n) > maxBytes - bytes.size())
            return tooLarge();
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

Result<> WriteWholeFileFrom(const std::string& path, const std::function<Result<>(const ByteSink&)>& produce,
                            WriteSync) {
    if (Result<> target = WriteTargetProblem(path); !target)
        return target;
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly))
        return Fail(ErrorKind::Unwritable, WithArgs(translate("FileIo", "Не удалось создать файл %1: %2"),
                                                    {path, f.errorString().toStdString()}));
    bool written = true;
    const ByteSink sink = [&](std::string_view data) {
        written = written && f.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size());
        return written;
    };
    if (const Result<> produced = produce(sink); !produced && written) {
        f.cancelWriting();
        return produced;
    }
    if (!written || !f.commit()) {
        const std::string reason = f.errorString().toStdString();
        f.cancelWriting();
        return Fail(ErrorKind::Unwritable, WriteFailed(path, reason));
    }
    return {};
}

Result<> WriteWholeFile(const std::string& path, std::string_view data, WriteSync sync) {
    return WriteWholeFileFrom(path, WholeData(data), sync);
}

Result<> WriteNewFile(const std::string& path, std::string_view data, WriteSync sync, bool& existed) {
    existed = QFileInfo::exists(QString::fromStdString(path));
    if (existed)
        return Fail(ErrorKind::Unwritable,
                    WriteFailed(path, QFile(QString::fromStdString(path)).errorString().toStdString()));
    return WriteWholeFile(path, data, sync);
}

Result<> WriteTargetProblem(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        return {};
    if (info.isDir())
        return Fail(ErrorKind::Unwritable, WriteFailed(path, DirectoryReason()));
    if (!info.isFile())
        return Fail(ErrorKind::Unwritable, WriteFailed(path, SpecialFileReason()));
    if (!info.isWritable())
        return Fail(ErrorKind::Unwritable, WriteFailed(path, ReadOnlyReason()));
    return {};
}

std::string ResolveWriteTarget(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isSymLink() ? info.symLinkTarget().toStdString() : path;
}

int64_t ExistingFileSize(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() ? info.size() : -1;
}

bool MakeFolders(const std::string& path, std::vector<std::string>& made, std::string& error) {
    made.clear();
    if (QDir().mkpath(QString::fromStdString(path)))
        return true;
    error = WithArgs(translate("FileIo", "Не удалось создать папку %1: %2"), {path, std::string()});
    return false;
}

void RemoveEmptyFolders(const std::vector<std::string>&) {}

bool SameExistingFile(const std::string& a, const std::string& b) {
    const QString ca = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(QString::fromStdString(b)).canonicalFilePath();
}

#endif

bool FlushFilesToDisk(const std::vector<std::string>& files, const std::string& folder, std::string& error) {
#if defined(Q_OS_UNIX)
    const auto failed = [&](const std::string& path, int code) {
        error = WithArgs(translate("FileIo", "Не удалось записать на диск файлы в %1: %2"),
                         {path, std::generic_category().message(code)});
        return false;
    };
    for (const std::string& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return failed(file, errno);
        const int synced = ::fsync(fd);
        const int code = errno;
        ::close(fd);
        if (synced != 0 && code != EINVAL)
            return failed(file, code);
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return failed(folder, errno);
    // Some file systems cannot sync a folder; the files are on the disk.
    ::fsync(dir);
    ::close(dir);
#else
    (void)files;
    (void)folder;
    (void)error;
#endif
    return true;
}

}  // namespace zw
