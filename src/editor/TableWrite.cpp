/*
 * Implements the compare-then-write of a table. The origin taken when the table was read is
 * compared, under the file's lock, with the origin of the bytes the file holds now, and the new
 * text is written only when the two match.
 */
#include "editor/TableWrite.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "project/FileIo.h"
#include "project/FileLock.h"
#include "table/TableFile.h"

namespace zw {

TableOrigin TableOrigin::Of(std::string_view bytes) {
    TableOrigin o;
    o.size = static_cast<int64_t>(bytes.size());
    // Empty bytes leave the digest empty, so an empty file and a missing one both give size 0 with
    // no digest and compare equal.
    if (!bytes.empty())
        o.digest = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                            QCryptographicHash::Sha256);
    return o;
}

Result<> CommitTable(const QString& path, const TableOrigin& origin, std::string_view text, int lockWaitMs) {
    const std::string file = path.toStdString();
    FileLock lock(file);
    if (Result<> locked = lock.Lock(lockWaitMs); !locked)
        return locked;
    std::string now;
    // A file that does not exist counts as empty bytes, which matches the origin of a table that
    // was started from nothing.
    if (QFileInfo::exists(path)) {
        Result<std::string> read = LoadTable(file);
        if (!read)
            return Fail(read.error());
        now = std::move(*read);
    }
    if (TableOrigin::Of(now) != origin)
        return Fail("Файл " + file +
                    " изменился после того, как он был прочитан: его изменила другая программа. "
                    "Ничего не записано, повторите команду.");
    return WriteWholeFile(file, text);
}

}  // namespace zw
