/*
 * Computes a table's origin and runs the locked cycle UpdateTable describes. The lock is taken
 * before the file is read, so the read, the comparison with the listed origin, and the write all
 * act on the same file. If locking, reading, the check or the change fails, the function returns
 * early and nothing is written.
 */
#include "workflow/TableWrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include "project/FileIo.h"
#include "project/FileLock.h"
#include "table/TableFile.h"

namespace zw {

TableOrigin TableOrigin::Of(std::string_view bytes) {
    TableOrigin o;
    o.size = static_cast<int64_t>(bytes.size());
    // Empty bytes leave the digest empty and the size 0. So a missing file and an empty one give
    // equal origins.
    if (!bytes.empty())
        o.digest = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                            QCryptographicHash::Sha256);
    return o;
}

Result<> UpdateTable(const std::string& path, const std::optional<TableOrigin>& listed, int lockWaitMs,
                     const TableChange& change, MissingTable missing) {
    FileLock lock(path);
    if (Result<> locked = lock.Lock(lockWaitMs); !locked)
        return locked;
    std::string now;
    // When missing files count as empty, a negative ExistingFileSize skips the read and leaves now
    // empty instead of failing.
    if (missing == MissingTable::Refused || ExistingFileSize(path) >= 0) {
        Result<std::string> read = LoadTable(path);
        if (!read)
            return Fail(read.error());
        now = std::move(*read);
    }
    // Checked after the read, under the lock. A table listed while absent still matches if the
    // file is still absent or empty.
    if (listed && TableOrigin::Of(now) != *listed)
        return Fail(QCoreApplication::translate("TableWrite",
                                                "Файл %1 изменился после того, как он был прочитан: его изменила "
                                                "другая программа. Ничего не записано, повторите команду.")
                        .arg(QString::fromStdString(path))
                        .toStdString());
    Result<std::string> changed = change(std::move(now));
    if (!changed)
        return Fail(changed.error());
    return WriteWholeFile(path, *changed);
}

}  // namespace zw
