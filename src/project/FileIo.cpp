#include "project/FileIo.h"

#include <QFile>
#include <QSaveFile>

namespace zw {

bool ReadWholeFile(const std::string& path, std::string& data, std::string& error, size_t maxBytes) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        error = "Не удалось открыть файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    const auto tooLarge = [&] {
        error = "Не удалось прочитать файл " + path + ": файл больше " + std::to_string(maxBytes) + " байт";
        return false;
    };
    // Devices and pipes report no size, so the limit is applied while reading.
    std::string bytes;
    if (!f.isSequential()) {
        if (static_cast<uint64_t>(f.size()) > maxBytes) return tooLarge();
        bytes.reserve(static_cast<size_t>(f.size()));
    }
    char chunk[1 << 16];
    for (;;) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0) {
            error = "Не удалось прочитать файл " + path + ": " + f.errorString().toStdString();
            return false;
        }
        if (n == 0) break;
        if (static_cast<uint64_t>(n) > maxBytes - bytes.size()) return tooLarge();
        bytes.append(chunk, static_cast<size_t>(n));
    }
    data = std::move(bytes);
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
