#include "table/TableFile.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFormat.h"

namespace zw {

const char* const kNoTemplateFoundMessage = "Не найдено ни одного шаблона!";

namespace {

constexpr int64_t kMaxTableSize = std::numeric_limits<int32_t>::max();

const char* const kTooLargeMessage = "Файл таблицы шаблонов слишком велик (больше 2 ГБ): ";

}  // namespace

bool LoadTable(const std::string& path, std::string& table, std::string& error)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        error = "Не удалось открыть файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    const qint64 size = f.size();
    if (size > kMaxTableSize) {
        error = kTooLargeMessage + path;
        return false;
    }
    std::string data;
    data.resize(static_cast<size_t>(size));
    qint64 got = 0;
    while (got < size) {
        const qint64 n = f.read(data.data() + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (got != size || f.error() != QFileDevice::NoError) {
        error = "Не удалось прочитать файл " + path + ": " + f.errorString().toStdString();
        return false;
    }
    // Files whose size is not known in advance (pipes, special files).
    if (f.isSequential() || !f.atEnd()) {
        const QByteArray rest = f.readAll();
        if (static_cast<int64_t>(data.size()) + rest.size() > kMaxTableSize) {
            error = kTooLargeMessage + path;
            return false;
        }
        data.append(rest.constData(), static_cast<size_t>(rest.size()));
    }
    table = std::move(data);
    return true;
}

bool CompileIntoTable(std::string& table, TRmg& t, std::string_view nameCp1251, std::string& error)
{
    if (nameCp1251.find_first_of("\t\r\n") != std::string_view::npos) {
        error = "Название шаблона не может содержать табуляцию или перевод строки.";
        return false;
    }
    TRmg work = t;
    const std::vector<TableRow> rows = BuildTemplateRows(work, nameCp1251);
    int64_t added = 2;
    for (const TableRow& row : rows) {
        added += kTableColumns + 1;
        for (const std::string& cell : row)
            added += static_cast<int64_t>(cell.size());
    }
    if (static_cast<int64_t>(table.size()) + added > kMaxTableSize) {
        error = "Таблица шаблонов стала бы больше 2 ГБ; шаблон не добавлен.";
        return false;
    }
    AppendRows(table, rows);
    t = std::move(work);
    return true;
}

namespace {

std::string_view BlockOf(std::string_view table, const TTemplateInside& entry)
{
    const int64_t start = std::clamp<int64_t>(entry.StartOffset, 0, static_cast<int64_t>(table.size()));
    const int64_t length = std::clamp<int64_t>(entry.ByteLength, 0, static_cast<int64_t>(table.size()) - start);
    return table.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

}  // namespace

bool CheckImportSize(std::string_view table, const TTemplateInside& entry, std::string& error)
{
    const int64_t zones = CountZoneRows(SplitBlock(BlockOf(table, entry)));
    if (zones <= kMaxImportedZones)
        return true;
    error = "Шаблон содержит слишком много локаций (" + std::to_string(zones) +
            "); импортировать можно не более " + std::to_string(kMaxImportedZones) + ".";
    return false;
}

TRmg ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout)
{
    return ImportTemplate(BlockOf(table, entry), layout);
}

}  // namespace zw
