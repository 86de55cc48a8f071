#include "project/FileLock.h"

#include <QLockFile>
#include <QString>
#include <cerrno>
#include <system_error>

#include "i18n/Translate.h"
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
        return Fail(
            WithArgs(translate("FileLock", "Файл %1 сейчас изменяет другая программа; попробуйте позже."), {path_}));
    case QLockFile::PermissionError:
        return Fail(WithArgs(translate("FileLock", "Не удалось заблокировать файл %1: нет права создать %2"),
                             {path_, path_ + ".lock"}));
    default:
        // Qt names no reason (a full disk, say); the system's last one is it.
        return Fail(code != 0 ? WithArgs(translate("FileLock", "Не удалось заблокировать файл %1: %2"),
                                         {path_, std::system_category().message(code)})
                              : WithArgs(translate("FileLock", "Не удалось заблокировать файл %1."), {path_}));
    }
}

void FileLock::Unlock() { lock_->unlock(); }

}  // namespace zw
