#include "project/FileIo.h"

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

#include <cerrno>
#include <random>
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

}  // namespace

#if defined(Q_OS_UNIX)

namespace {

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
        if (errno != ENOENT) return SystemReason(errno);
        // A new file: its folder must be there.
        const size_t slash = target.rfind('/');
        if (slash == std::string::npos || slash == 0) return {};
        struct stat folder {};
        if (::stat(target.substr(0, slash).c_str(), &folder) != 0) return SystemReason(errno);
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
    if (::access(target.c_str(), W_OK) != 0) return SystemReason(errno);
    return {};
}

std::string RandomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    std::string s(8, '0');
    for (char& c : s) c = kChars[random() % (sizeof kChars - 1)];
    return s;
}

// A file system that keeps no owner or mode refuses to set them; the new
// file then has what the file system gives every file.
bool Unsupported(int code) { return code == EPERM || code == EOPNOTSUPP || code == ENOSYS; }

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
            return Fail(ReadFailed(path, reason));
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(WithArgs(translate("FileIo", "Не удалось открыть файл %1: %2"), {path, SystemReason(errno)}));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0)
        return Fail(ReadFailed(path, SystemReason(errno)));
    if (const std::string reason = kindReason(st); !reason.empty())
        return Fail(ReadFailed(path, reason));
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return Fail(TooLarge(path, maxBytes));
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
            return Fail(ReadFailed(path, SystemReason(errno)));
        if (n == 0)
            break;
        if (static_cast<uint64_t>(n) > maxBytes - bytes.size())
            return Fail(TooLarge(path, maxBytes));
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

Result<> WriteWholeFileFrom(const std::string& path, const std::function<Result<>(const ByteSink&)>& produce,
                            WriteSync sync) {
    const auto fail = [&](const std::string& reason) -> Result<> { return Fail(WriteFailed(path, reason)); };
    std::string target;
    int code = 0;
    if (!ResolveLinks(path, target, code)) return fail(SystemReason(code));
    bool exists = false;
    struct stat old {};
    if (const std::string reason = TargetReason(target, exists, old); !reason.empty()) return fail(reason);

    // The temporary file lives in the target's folder, so the rename cannot
    // cross file systems. Its name is short whatever the target's length.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.size() > 40) base.resize(40);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "." + base + "." + RandomSuffix() + ".tmp";
        // A new file gets the usual mode (the umask applies); a replacing one
        // stays private until it gets the old file's mode.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0)
        return Fail(WithArgs(translate("FileIo", "Не удалось создать файл %1: %2"), {path, SystemReason(errno)}));
    const auto abandon = [&](int reason) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return fail(SystemReason(reason));
    };

    int writeError = 0;
    const ByteSink sink = [&](std::string_view data) {
        for (size_t done = 0; writeError == 0 && done < data.size();) {
            const size_t chunk = std::min<size_t>(data.size() - done, size_t{1} << 30);
            const ssize_t n = ::write(fd, data.data() + done, chunk);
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
        ::close(fd);
        ::unlink(temp.c_str());
        return produced;
    }
    if (exists) {
        // Owner first: changing it may clear the setuid and setgid bits.
        if (::geteuid() == 0) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0 && !Unsupported(errno)) return abandon(errno);
        } else if (old.st_gid != ::getegid()) {
            // Kept when the user belongs to that group; otherwise the user's own.
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            }
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0 && !Unsupported(errno)) return abandon(errno);
    }
    const bool durable = sync == WriteSync::kAlways || exists;
    if (durable && ::fsync(fd) != 0 && errno != EINVAL) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR) return abandon(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(errno);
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

Result<> WriteWholeFile(const std::string& path, std::string_view data, WriteSync sync) {
    // A failed write is reported by the writer itself.
    return WriteWholeFileFrom(
        path,
        [data](const ByteSink& sink) {
            (void)sink(data);
            return Result<>{};
        },
        sync);
}

std::string WriteTargetProblem(const std::string& path) {
    std::string target;
    int code = 0;
    if (!ResolveLinks(path, target, code)) return WriteFailed(path, SystemReason(code));
    bool exists = false;
    struct stat st {};
    const std::string reason = TargetReason(target, exists, st);
    return reason.empty() ? reason : WriteFailed(path, reason);
}

std::string ResolveWriteTarget(const std::string& path) {
    std::string target;
    int code = 0;
    return ResolveLinks(path, target, code) ? target : path;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

#else  // Windows: the system's own replace-on-commit file.

Result<std::string> ReadWholeFile(const std::string& path, size_t maxBytes) {
    const QFileInfo info(QString::fromStdString(path));
    if (info.isDir())
        return Fail(ReadFailed(path, DirectoryReason()));
    if (info.exists() && !info.isFile())
        return Fail(ReadFailed(path, SpecialFileReason()));
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return Fail(
            WithArgs(translate("FileIo", "Не удалось открыть файл %1: %2"), {path, f.errorString().toStdString()}));
    const auto tooLarge = [&] { return Fail(TooLarge(path, maxBytes)); };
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
            return Fail(ReadFailed(path, f.errorString().toStdString()));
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
    if (std::string problem = WriteTargetProblem(path); !problem.empty())
        return Fail(std::move(problem));
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly))
        return Fail(
            WithArgs(translate("FileIo", "Не удалось создать файл %1: %2"), {path, f.errorString().toStdString()}));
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
        return Fail(WriteFailed(path, reason));
    }
    return {};
}

Result<> WriteWholeFile(const std::string& path, std::string_view data, WriteSync sync) {
    // A failed write is reported by the writer itself.
    return WriteWholeFileFrom(
        path,
        [data](const ByteSink& sink) {
            (void)sink(data);
            return Result<>{};
        },
        sync);
}

std::string WriteTargetProblem(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists()) return {};
    if (info.isDir())
        return WriteFailed(path, DirectoryReason());
    if (!info.isFile())
        return WriteFailed(path, SpecialFileReason());
    if (!info.isWritable())
        return WriteFailed(path, ReadOnlyReason());
    return {};
}

std::string ResolveWriteTarget(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isSymLink() ? info.symLinkTarget().toStdString() : path;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    const QString ca = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(QString::fromStdString(b)).canonicalFilePath();
}

#endif

bool FlushFolderToDisk(const std::string& folder, std::string& error) {
#if defined(Q_OS_LINUX)
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        error = WithArgs(translate("FileIo", "Не удалось записать на диск файлы в %1: %2"),
                         {folder, std::generic_category().message(code)});
        return false;
    }
    ::close(fd);
#elif defined(Q_OS_UNIX)
    (void)folder;
    (void)error;
    ::sync();
#else
    (void)folder;
    (void)error;
#endif
    return true;
}

}  // namespace zw
