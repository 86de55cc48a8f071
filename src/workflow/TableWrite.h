// The one way every command changes a template table, so that nothing
// another program wrote into it is lost: lock the table, read it as it is
// now, check it is still what the user chose from, work out the new text
// from it, write it whole, unlock.
//
// The window lists a table in its dialog first, with no lock held (never
// while a dialog is open): what the file held then (its size and digest) is
// the table's origin, and the write is refused when the file no longer
// holds it. The command line asks nothing while it runs, so it reads the
// table under the lock and nothing can change between its read and its
// write.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// The new text of a table worked out from what the file holds now (empty
// when there is no file), or a failure with a message for the user; nothing
// is written then.
using TableChange = std::function<Result<std::string>(std::string current)>;

// What a missing table file is to a change: an empty table (compiling
// starts a new one), or a file that cannot be read (deleting from it).
enum class MissingTable { Empty, Refused };

// Changes the table at `path` (a local file name) under its lock, waiting up
// to lockWaitMs for another program's: re-reads it, and when `listed` is
// given refuses a file that no longer holds what was listed; then writes
// what `change` makes of the file's text, whole or not at all. Refuses
// (with a message for the user, the file untouched) when the lock cannot be
// had, the file changed since it was listed, it cannot be read or written,
// or `change` fails.
Result<> UpdateTable(const std::string& path, const std::optional<TableOrigin>& listed, int lockWaitMs,
                     const TableChange& change, MissingTable missing = MissingTable::Empty);

}  // namespace zw
