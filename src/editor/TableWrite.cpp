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
    if (!bytes.empty())
        o.digest = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                            QCryptographicHash::Sha256);
    return o;
}

bool CommitTable(const QString& path, const TableOrigin& origin, std::string_view text, std::string& error,
                 int lockWaitMs) {
    const std::string file = path.toStdString();
    FileLock lock(file);
    if (!lock.Lock(lockWaitMs, error))
        return false;
    std::string now;
    if (QFileInfo::exists(path) && !LoadTable(file, now, error))
        return false;
    if (TableOrigin::Of(now) != origin) {
        error = "Файл " + file +
                " изменился после того, как он был прочитан: его изменила другая программа. "
                "Ничего не записано, повторите команду.";
        return false;
    }
    return WriteWholeFile(file, text, error);
}

}  // namespace zw
