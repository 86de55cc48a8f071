// Writing a table the window read earlier, without losing what another
// program wrote into it in the meantime: the table is locked only for the
// moment of re-reading and writing (never while a dialog is open), and the
// write is refused when the file no longer holds what was read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

#include "model/Result.h"

namespace zw {

// How long the window waits for another program's lock on a table.
inline constexpr int kTableLockWaitMs = 2000;

// What a table file held when it was read. A missing file and an empty one
// count alike: both are started from the header.
struct TableOrigin {
    int64_t size = 0;
    QByteArray digest;

    static TableOrigin Of(std::string_view bytes);
    bool operator==(const TableOrigin&) const = default;
};

// Replaces the table at `path` by `text`, under the table's lock, after
// checking that the file still holds what `origin` describes. Refuses
// (with a message for the user, the file untouched) when another program
// holds the lock past lockWaitMs, when the file changed since it was read,
// or when it cannot be read or written.
Result<> CommitTable(const QString& path, const TableOrigin& origin, std::string_view text,
                     int lockWaitMs = kTableLockWaitMs);

}  // namespace zw
