#include "project/FileLock.h"

#include <QLockFile>
#include <QString>

namespace zw {

FileLock::FileLock(const std::string& path)
    : path_(path), lock_(std::make_unique<QLockFile>(QString::fromStdString(path + ".lock"))) {
    lock_->setStaleLockTime(kStaleAfterMs);
}

FileLock::~FileLock() = default;

bool FileLock::Lock(int timeoutMs, std::string& error) {
    if (lock_->tryLock(timeoutMs))
        return true;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        error = "Файл " + path_ + " сейчас изменяет другая программа; попробуйте позже.";
        break;
    case QLockFile::PermissionError:
        error = "Не удалось заблокировать файл " + path_ + ": нет права создать " + path_ + ".lock";
        break;
    default:
        error = "Не удалось заблокировать файл " + path_ + ".";
        break;
    }
    return false;
}

void FileLock::Unlock() { lock_->unlock(); }

}  // namespace zw
