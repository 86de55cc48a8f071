#include "project/FileLock.h"

#include <QLockFile>
#include <QString>
#include <cerrno>
#include <system_error>

#include "project/FileIo.h"

namespace zw {

FileLock::FileLock(const std::string& path)
    : path_(path),
      // Beside the file that is written, so that every link to it shares one lock.
      lock_(std::make_unique<QLockFile>(QString::fromStdString(ResolveWriteTarget(path) + ".lock"))) {
    lock_->setStaleLockTime(kStaleAfterMs);
}

FileLock::~FileLock() = default;

bool FileLock::Lock(int timeoutMs, std::string& error) {
    errno = 0;
    if (lock_->tryLock(timeoutMs))
        return true;
    const int code = errno;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        error = "Файл " + path_ + " сейчас изменяет другая программа; попробуйте позже.";
        break;
    case QLockFile::PermissionError:
        error = "Не удалось заблокировать файл " + path_ + ": нет права создать " + path_ + ".lock";
        break;
    default:
        // Qt names no reason (a full disk, say); the system's last one is it.
        error = "Не удалось заблокировать файл " + path_ +
                (code != 0 ? ": " + std::system_category().message(code) : std::string("."));
        break;
    }
    return false;
}

void FileLock::Unlock() { lock_->unlock(); }

}  // namespace zw
