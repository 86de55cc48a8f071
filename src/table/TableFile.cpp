/*
 * Decides whether bytes can be a text template table and words the reason when not, loads tables
 * under a size cap, and appends compiled templates to a table. CompileIntoTable writes the new
 * rows, then rescans the catalogue to prove the game would list exactly that template; otherwise
 * it shrinks the table back and explains why. ImportChosen cuts the entry's block out of the
 * table, gets its first line number from a TableLines cursor kept across imports, and hands the
 * block to ImportBlock. On running out of memory it puts the layout generator's state back.
 */
#include "table/TableFile.h"

#include <algorithm>
#include <limits>
#include <new>

#include <QtGlobal>

#include "i18n/Translate.h"
#include "model/Cp1251.h"

#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFormat.h"

namespace zw {

// QT_TRANSLATE_NOOP only marks the texts; they are translated at use, under the same "TableFile"
// context.
const char* const kNoTemplateFoundMessage = QT_TRANSLATE_NOOP("TableFile", "Не найдено ни одного шаблона!");
const char* const kOutOfMemoryMessage = QT_TRANSLATE_NOOP("TableFile", "Недостаточно памяти");

namespace {

static_assert(kMaxTableFileSize <= static_cast<size_t>(std::numeric_limits<int32_t>::max()),
              "catalogue offsets are 32-bit");

// Empty when the bytes may be a table; otherwise why not.
std::string NotATableReason(std::string_view bytes) {
    // A view shorter than a signature compares unequal, so short files pass to the NUL test.
    constexpr std::string_view kProjectSignature = "TMPLv099";
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.substr(0, kProjectSignature.size()) == kProjectSignature)
        return translate("TableFile", "Это файл проекта шаблона, а не таблица шаблонов.");
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature)
        return translate("TableFile", "Это изображение PNG, а не таблица шаблонов.");
    // Only NUL bytes lead to the encoding diagnosis below; text without them is accepted here.
    if (bytes.find('\0') == std::string_view::npos)
        return {};
    const bool utf16Bom =
        bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
    // ASCII text in UTF-16 has a zero in every other byte, so zeros are counted by parity over at
    // most the first 4096 bytes. A 100-byte probe with 30 zeros at odd positions gives 120 > 100,
    // the UTF-16 message.
    size_t oddZeros = 0, evenZeros = 0;
    const size_t probe = std::min<size_t>(bytes.size(), 4096);
    for (size_t i = 0; i < probe; ++i)
        if (bytes[i] == '\0')
            ++(i % 2 ? oddZeros : evenZeros);
    if (utf16Bom || oddZeros * 4 > probe || evenZeros * 4 > probe)
        return translate("TableFile",
                         "Файл не является текстовой таблицей шаблонов: похоже, он в кодировке UTF-16. "
                         "Таблица должна быть текстом в кодировке Windows-1251.");
    return translate("TableFile", "Файл не является текстовой таблицей шаблонов: в нём есть нулевые байты.");
}

// For a table that lists no template: the likely cause, or empty when there
// is none to give.
std::string NoTemplateHint(std::string_view bytes) {
    if (std::string reason = NotATableReason(bytes); !reason.empty())
        return reason;
    // Any CR LF, or no line break at all, gives no hint. Otherwise CR is named whenever a CR is
    // present, LF otherwise.
    const bool hasCrLf = bytes.find("\r\n") != std::string_view::npos;
    const bool hasCr = bytes.find('\r') != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    if (hasCrLf || (!hasCr && !hasLf))
        return {};
    return WithArgs(translate("TableFile",
                              "Строки файла разделены только символом %1. Таблица шаблонов должна быть текстом в "
                              "кодировке Windows-1251 со строками, оканчивающимися на CR LF."),
                    {hasCr ? "CR" : "LF"});
}

}  // namespace

Result<> TextTableProblem(std::string_view bytes) {
    if (std::string reason = NotATableReason(bytes); !reason.empty())
        return Fail(ErrorKind::Unreadable, std::move(reason));
    return {};
}

// The catalogue is scanned only when the bytes passed the text check.
bool IsTemplateTable(std::string_view bytes) { return TextTableProblem(bytes) && ScanTemplatesTail(bytes).Count > 0; }

Result<> TemplatesListed(std::string_view bytes, size_t listed) {
    if (listed > 0)
        return {};
    std::string message = translate("TableFile", kNoTemplateFoundMessage);
    if (const std::string hint = NoTemplateHint(bytes); !hint.empty())
        message += "\r" + hint;
    return Fail(ErrorKind::NotFound, std::move(message));
}

Result<std::string> LoadTable(const std::string& path) {
    try {
        return ReadWholeFile(path, kMaxTableFileSize);
    } catch (const std::bad_alloc&) {
        // The path is added so the user knows which file was too large to hold in memory; other
        // read failures come back from ReadWholeFile's own result.
        return Fail(translate("TableFile", kOutOfMemoryMessage) + " (" + path + ")");
    }
}

Result<std::string> LoadHeaderTable(const QString& programDir) {
    return LoadTable(LocalPath(FindDataFile(programDir, QStringLiteral("header.txt"))));
}

namespace {

// " " + text, built by appending: GCC 12 at -O3 warns falsely (-Wrestrict)
// about operator+ of a literal and a temporary string.
std::string AfterSpace(const std::string& text) {
    std::string spaced(1, ' ');
    spaced += text;
    return spaced;
}

// Why a compiled template would not be listed, as far as it can be told.
std::string UnlistedCause(std::string_view tableBefore, const TRmg& t, std::string_view nameCp1251) {
    // Checked in this order, and only the first cause found is reported, with a leading space to
    // follow the main message.
    if (nameCp1251.size() > kMaxTemplateNameBytes)
        return AfterSpace(
            WithArgs(translate("TableFile", "Название длиннее %1 байт."), {std::to_string(kMaxTemplateNameBytes)}));
    if (t.MinSize == 100 || t.MaxSize == 100)
        return AfterSpace(
            translate("TableFile", "Размер карты 100 в строке шаблона игра не читает: выберите другой размер."));
    if (tableBefore.empty())
        return AfterSpace(translate("TableFile",
                                    "Таблица пуста, а первая строка таблицы не может начинать шаблон: "
                                    "начните таблицу с заголовка."));
    // A final LF without CR before it; a table that is only "\n" counts too.
    if (tableBefore.back() == '\n' && (tableBefore.size() < 2 || tableBefore[tableBefore.size() - 2] != '\r'))
        return AfterSpace(translate("TableFile",
                                    "Последняя строка таблицы оканчивается только на LF; строки таблицы "
                                    "шаблонов должны оканчиваться на CR LF."));
    return {};
}

}  // namespace

Result<> CompileIntoTable(std::string& table, TRmg& t, std::string_view nameCp1251) {
    if (std::string problem = NameControlProblem(nameCp1251); !problem.empty()) {
        return Fail(std::move(problem));
    }
    const size_t oldSize = table.size();
    try {
        // The work copy is what gets recomputed, so `t` changes only after every check has passed.
        TRmg work = t;
        // The same rule AppendRows uses for putting CR LF first, so the size and rowsStart agree
        // with what gets appended.
        const bool lineBreak = !table.empty() && table.back() != '\n';
        const uint64_t added = TemplateTextSize(work, nameCp1251) + (lineBreak ? 2 : 0);
        // Subtracting from the cap instead of adding cannot overflow: with 255 MB already, any
        // addition over 1 MB is refused.
        if (oldSize > kMaxTableFileSize || added > uint64_t{kMaxTableFileSize} - oldSize) {
            return Fail(WithArgs(translate("TableFile", "Таблица шаблонов стала бы больше %1 МБ; шаблон не добавлен."),
                                 {std::to_string(kMaxTableFileSize >> 20)}));
        }
        table.reserve(oldSize + static_cast<size_t>(added));
        AppendTemplateText(table, work, nameCp1251);
        // The table must now list exactly one template more than the text in
        // front of the new rows, the last one under its name and spanning
        // exactly the appended rows; otherwise the game would not see it, or
        // would see its rows as part of the template before it. (The text in
        // front is the old table and the line break put after it: a last
        // line that becomes a template's first line once it is ended is no
        // fault of the new rows.)
        const size_t rowsStart = oldSize + (lineBreak ? 2 : 0);
        // The text in front includes the added line break, as the comment above explains.
        const size_t before = ScanTemplatesTail(std::string_view(table).substr(0, rowsStart)).Count;
        const CatalogueTail after = ScanTemplatesTail(table);
        if (after.Count != before + 1 || after.Last.TemplateName != nameCp1251 ||
            static_cast<size_t>(after.Last.StartOffset) != rowsStart) {
            // Cutting back to oldSize removes the line break too, so UnlistedCause sees the table
            // as it was.
            table.resize(oldSize);
            return Fail(WithArgs(translate("TableFile",
                                           "Шаблон «%1» не добавлен: таблица не показала бы его под этим названием."),
                                 {Cp1251ToUtf8(nameCp1251)}) +
                        UnlistedCause(std::string_view(table), t, nameCp1251));
        }
        t = std::move(work);
        return {};
    } catch (const std::bad_alloc&) {
        // Resized only if appending got as far as growing the table.
        if (table.size() > oldSize)
            table.resize(oldSize);
        return Fail(translate("TableFile", "Недостаточно памяти; шаблон не добавлен."));
    }
}

namespace {

// Clamps the entry into the table, so bad offsets give a shorter or empty view rather than bytes
// outside: in a 100-byte table, start 90 with length 50 gives 10 bytes.
std::string_view BlockOf(std::string_view table, const TTemplateInside& entry) {
    const int64_t start = std::clamp<int64_t>(entry.StartOffset, 0, static_cast<int64_t>(table.size()));
    const int64_t length = std::clamp<int64_t>(entry.ByteLength, 0, static_cast<int64_t>(table.size()) - start);
    return table.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

}  // namespace

int64_t TableLines::LineAt(size_t offset) {
    offset = std::min(offset, table_.size());
    const char* p = table_.data();
    if (offset >= offset_)
        line_ += std::count(p + offset_, p + offset, '\n');
    else
        line_ -= std::count(p + offset, p + offset_, '\n');
    offset_ = offset;
    return line_;
}

Result<TRmg> ImportChosen(std::string_view table, const TTemplateInside& entry, GraphLayout& layout,
                          ImportLosses* losses) {
    TableLines lines(table);
    return ImportChosen(lines, entry, layout, losses);
}

Result<TRmg> ImportChosen(TableLines& lines, const TTemplateInside& entry, GraphLayout& layout, ImportLosses* losses) {
    const std::string_view table = lines.Table();
    const std::string_view block = BlockOf(table, entry);
    // After BlockOf's clamping the block lies inside the table, so this difference is a valid
    // offset.
    const int64_t firstLine = lines.LineAt(static_cast<size_t>(block.data() - table.data()));
    const uint32_t generator = layout.Random.State;
    try {
        return ImportBlock(block, firstLine, layout, losses);
    } catch (const std::bad_alloc&) {
        layout.Random.State = generator;  // as if this import had not run
        if (losses)
            *losses = {};
        return Fail(translate("TableFile", "Недостаточно памяти; шаблон не импортирован."));
    }
}

}  // namespace zw
