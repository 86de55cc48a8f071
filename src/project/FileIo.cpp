#include "project/FileIo.h"

#include <QFile>
#include <QSaveFile>

namespace zw {

bool ReadWholeFile(const std::string& path, std::string& data, std::string& error) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        error = "Не удалось открыть файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = "Не удалось прочитать файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view data, std::string& error) {
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) {
        error = "Не удалось создать файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    if (f.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()) ||
        !f.commit()) {
        error = "Не удалось записать файл " + path + ": " + f.errorString().toStdString();
        f.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace zw
