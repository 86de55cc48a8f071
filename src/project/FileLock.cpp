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

Result<> FileLock::Lock(int timeoutMs) {
    errno = 0;
    if (lock_->tryLock(timeoutMs))
        return {};
    const int code = errno;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        return Fail("Файл " + path_ + " сейчас изменяет другая программа; попробуйте позже.");
    case QLockFile::PermissionError:
        return Fail("Не удалось заблокировать файл " + path_ + ": нет права создать " + path_ + ".lock");
    default:
        // Qt names no reason (a full disk, say); the system's last one is it.
        return Fail("Не удалось заблокировать файл " + path_ +
                    (code != 0 ? ": " + std::system_category().message(code) : std::string(".")));
    }
}

void FileLock::Unlock() { lock_->unlock(); }

}  // namespace zw
