// A lock beside a file for one read-modify-write of it, so that two
// programs changing the same table at once cannot lose each other's work.
// The lock file is "<file>.lock" beside the file the path leads to after
// symbolic links; a lock older than 30 s counts as stale
// (its holder died) and is taken over.
#pragma once

#include <memory>
#include <string>

#include "model/Result.h"

class QLockFile;

namespace zw {

class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMs for the lock. Fails, saying why for the user,
    // when another program still holds it or it cannot be created.
    Result<> Lock(int timeoutMs);
    void Unlock();

    static constexpr int kStaleAfterMs = 30000;

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace zw
