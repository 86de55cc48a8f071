// Whole-file reading and all-or-nothing writing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"

namespace zw {

// The bytes of the file. Paths are UTF-8. A failure names the file and the
// reason. Refused without reading: a folder, a device, a FIFO or a socket
// (as WriteWholeFile refuses them), and a file larger than maxBytes; a file
// that grows beyond maxBytes while it is read is refused as soon as it does.
Result<std::string> ReadWholeFile(const std::string& path, size_t maxBytes = SIZE_MAX);

enum class WriteSync {
    kAlways,        // the new bytes reach the disk before they replace anything
    kReplacedOnly,  // only a file that replaces an existing one is synced; a
                    // new file (nothing to lose in a crash) is left to the system
};

// Writes `data` to a temporary file beside the target and renames it over
// the target, so the target holds either its old bytes or all the new ones.
// Where the system allows, the temporary file has no name until just before
// the rename, so a killed write leaves nothing behind; temporaries of the
// same target that an older killed write left (older than a stale lock and
// held by no writer) are removed.
// Any error of a write, the sync or the rename keeps the old file byte for
// byte and fails with the file and the system's reason.
//  - Symbolic links are followed: the file they lead to is replaced, the
//    links are kept.
//  - A replaced file keeps its mode bits (setuid included) and, for root,
//    its owner and group.
//  - Refused before anything is written: a directory, a device, a FIFO or a
//    socket; a file whose mode has no write bit (also for root) or that the
//    user may not write.
Result<> WriteWholeFile(const std::string& path, std::string_view data, WriteSync sync = WriteSync::kAlways);

// Takes the bytes of a file being written, piece by piece; false once
// writing has failed (the producer should then stop).
using ByteSink = std::function<bool(std::string_view)>;

// WriteWholeFile for bytes that are made while they are written, so a large
// file never sits whole in memory: `produce` hands them to the sink in
// pieces. The target is replaced only when `produce` succeeds and every
// piece was written; a failure of `produce` (its message) or of a write
// keeps the old file byte for byte.
Result<> WriteWholeFileFrom(const std::string& path, const std::function<Result<>(const ByteSink&)>& produce,
                            WriteSync sync = WriteSync::kAlways);

// Like WriteWholeFile, but never replaces anything: when `path` exists, or
// appears while the data is written (another program's file), nothing is
// written, `existed` is set and the message says the file exists.
Result<> WriteNewFile(const std::string& path, std::string_view data, WriteSync sync, bool& existed);

// Makes files written without waiting for the disk (WriteSync::kReplacedOnly)
// reach it: each file, then the folder that holds them (not the whole file
// system, whose other dirty data is no concern of ours). False, with `error`
// set, when the system reports a failure.
bool FlushFilesToDisk(const std::vector<std::string>& files, const std::string& folder, std::string& error);

// Fails (ErrorKind::Unwritable) with why WriteWholeFile would refuse `path`
// before writing (the checks above). Lets a command refuse an output before
// it reads or computes anything.
Result<> WriteTargetProblem(const std::string& path);

// The file that writing to `path` replaces or creates: `path` with its
// symbolic links followed, even when the last one leads nowhere yet.
std::string ResolveWriteTarget(const std::string& path);

// The size of the file `path` leads to (links followed), or -1 when there
// is none.
int64_t ExistingFileSize(const std::string& path);

// Makes the folder `path` and the folders above it that are missing. False
// with `error` set when one cannot be made; `made` lists the folders this
// call made, the deepest last, so that a caller can take them back.
bool MakeFolders(const std::string& path, std::vector<std::string>& made, std::string& error);

// Removes the folders listed (deepest last) that are still empty.
void RemoveEmptyFolders(const std::vector<std::string>& folders);

// True when both paths name one existing file (after links, hard links too).
bool SameExistingFile(const std::string& a, const std::string& b);

}  // namespace zw
