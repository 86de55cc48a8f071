#include "table/TableFile.h"

#include <algorithm>
#include <limits>

#include "project/FileIo.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFormat.h"

namespace zw {

const char* const kNoTemplateFoundMessage = "Не найдено ни одного шаблона!";

namespace {

constexpr int64_t kMaxTableSize = std::numeric_limits<int32_t>::max();

}  // namespace

std::string TextTableProblem(std::string_view bytes)
{
    constexpr std::string_view kProjectSignature = "TMPLv099";
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.substr(0, kProjectSignature.size()) == kProjectSignature)
        return "Это файл проекта шаблона, а не таблица шаблонов.";
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature)
        return "Это изображение PNG, а не таблица шаблонов.";
    if (bytes.find('\0') == std::string_view::npos)
        return {};
    const bool utf16Bom = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                               (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
    size_t oddZeros = 0, evenZeros = 0;
    const size_t probe = std::min<size_t>(bytes.size(), 4096);
    for (size_t i = 0; i < probe; ++i)
        if (bytes[i] == '\0')
            ++(i % 2 ? oddZeros : evenZeros);
    if (utf16Bom || oddZeros * 4 > probe || evenZeros * 4 > probe)
        return "Файл не является текстовой таблицей шаблонов: похоже, он в кодировке UTF-16. "
               "Таблица должна быть текстом в кодировке Windows-1251.";
    return "Файл не является текстовой таблицей шаблонов: в нём есть нулевые байты.";
}

std::string NoTemplateHint(std::string_view bytes)
{
    const bool hasCrLf = bytes.find("\r\n") != std::string_view::npos;
    const bool hasCr = bytes.find('\r') != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    if (hasCrLf || (!hasCr && !hasLf))
        return {};
    return std::string("Строки файла разделены только символом ") + (hasCr ? "CR" : "LF") +
           ". Таблица шаблонов должна быть текстом в кодировке Windows-1251 со строками, "
           "оканчивающимися на CR LF.";
}

bool LoadTable(const std::string& path, std::string& table, std::string& error)
{
    // The limit also stops devices and pipes that never end.
    return ReadWholeFile(path, table, error, static_cast<size_t>(kMaxTableSize));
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

bool ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout, TRmg& imported,
                  std::string& error, std::vector<std::string>* losses)
{
    if (losses)
        losses->clear();
    const std::vector<TableRow> rows = SplitBlock(BlockOf(table, entry));
    const int64_t zones = CountZoneRows(rows);
    if (zones > kMaxImportedZones) {
        error = "Шаблон содержит слишком много локаций (" + std::to_string(zones) +
                "); импортировать можно не более " + std::to_string(kMaxImportedZones) + ".";
        return false;
    }
    imported = ImportRows(rows, layout);
    return true;
}

}  // namespace zw
