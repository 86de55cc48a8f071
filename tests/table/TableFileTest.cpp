// Bytes refused as a table, and a table that lists no template: the kinds
// of failure the programs tell apart, and the likely cause on a line of its
// own.
#include <gtest/gtest.h>

#include <string>

#include "table/TableFile.h"

namespace zw {
namespace {

// Each case pairs what TextTableProblem or TemplatesListed returned with the expected outcome. An
// accepted case leaves kind default and message empty, because the loop below compares the message
// for every case.
TEST(TableFile, RefusalsSayWhatWentWrongAndWhy) {
    // Every refusal for a table that lists no template starts with this text. Where a likely cause
    // is found, it follows after a single CR, as in the CR-only and PNG cases.
    const std::string none = "Не найдено ни одного шаблона!";
    struct Case {
        const char* what;
        Result<> result;
        bool ok;
        ErrorKind kind;
        std::string message;
    };
    const Case cases[] = {
        {"a text table", TextTableProblem("h\t\t\r\nA\t4\t9\t\r\n"), true, {}, ""},
        {"a project", TextTableProblem("TMPLv099rest"), false, ErrorKind::Unreadable,
         "Это файл проекта шаблона, а не таблица шаблонов."},
        {"NUL bytes", TextTableProblem(std::string("a table header\0 and its rows", 28)), false, ErrorKind::Unreadable,
         "Файл не является текстовой таблицей шаблонов: в нём есть нулевые байты."},
        {"templates listed", TemplatesListed("h\r\n", 1), true, {}, ""},
        {"none, CR LF", TemplatesListed("h\t\t\r\n", 0), false, ErrorKind::NotFound, none},
        {"none, no line break", TemplatesListed("h", 0), false, ErrorKind::NotFound, none},
        {"none, CR only", TemplatesListed("h\rA\r", 0), false, ErrorKind::NotFound,
         none + "\rСтроки файла разделены только символом CR. Таблица шаблонов должна быть текстом в кодировке "
                "Windows-1251 со строками, оканчивающимися на CR LF."},
        {"none, a picture", TemplatesListed("\x89PNG\r\n\x1a\n", 0), false, ErrorKind::NotFound,
         none + "\rЭто изображение PNG, а не таблица шаблонов."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.ok(), c.ok);
        // Compared even when the result is ok, so an accepted result must carry an empty error
        // string.
        EXPECT_EQ(c.result.error(), c.message);
        // The kind is checked only for failures, since accepted cases leave it default.
        if (!c.ok)
            EXPECT_EQ(c.result.kind(), c.kind);
    }
}

}  // namespace
}  // namespace zw
