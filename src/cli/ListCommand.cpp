/*
 * Lists the templates of one table, one per line on stdout. The table is loaded by
 * LoadListedTable, and each entry is printed as tab-separated fields: one-based number, name with
 * control characters escaped, start offset and length in bytes.
 */
#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunList(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ТАБЛИЦА"),
                                 QCoreApplication::translate("Cli", "Таблица шаблонов."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kListSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Перечисляет шаблоны таблицы, по одному в строке: номер, название, смещение начала и длина "
                "в байтах через табуляцию. Управляющие символы в названиях выводятся экранированными (\\t, "
                "\\x1b)."),
            io);
        !parsed)
        return ExitCode(parsed);
    // Exactly one positional argument is accepted. Zero or two or more files are a usage error.
    if (parser.positionalArguments().size() != 1)
        return UsageError(io, kListSynopsis, translate("Cli", "ожидается одна ТАБЛИЦА"));
    std::string table;
    std::vector<TTemplateInside> list;
    if (const Result<> loaded = LoadListedTable(parser.positionalArguments().front(), table, list, io); !loaded)
        return ExitCode(loaded);
    // Numbers start at 1, so the first entry prints as "1", matching the '#N' form that other
    // commands accept.
    for (size_t i = 0; i < list.size(); ++i)
        io.out << (i + 1) << '\t' << EscapeControls(ListedName(list[i])) << '\t' << list[i].StartOffset << '\t'
               << list[i].ByteLength << '\n';
    return kOk;
}

}  // namespace zw::cli
