#include <algorithm>
#include <set>

#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "project/LocalPath.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunDelete(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption allOption("all", QCoreApplication::translate("Cli", "Удаляет все шаблоны таблицы."));
    parser.addOption(allOption);
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ТАБЛИЦА"),
                                 QCoreApplication::translate("Cli", "Таблица шаблонов."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ШАБЛОН"),
                                 QCoreApplication::translate("Cli", "#N (с 1) или название шаблона."),
                                 QCoreApplication::translate("Cli", "[ШАБЛОН...]"));
    if (const int code = ParseCommandLine(
            parser, args, kDeleteSynopsis,
            QT_TRANSLATE_NOOP("Cli", "Удаляет из ТАБЛИЦЫ указанные шаблоны (#N или название) или все шаблоны."), io);
        code >= 0)
        return code;
    const QStringList positional = parser.positionalArguments();
    const bool all = parser.isSet(allOption);
    if (positional.isEmpty())
        return UsageError(io, kDeleteSynopsis, translate("Cli", "ожидается ТАБЛИЦА"));
    if (all && positional.size() != 1)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "с --all ШАБЛОН не указывается"));
    if (!all && positional.size() < 2)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "ожидается ШАБЛОН... или --all"));
    const QString tablePath = positional[0];
    if (const std::string problem = WriteTargetProblem(LocalPath(tablePath)); !problem.empty()) {
        Report(io, problem);
        return kFileError;
    }

    // Held from reading the table to writing it, so that no other program's
    // change in between is lost.
    FileLock lock(LocalPath(tablePath));
    if (!LockOrReport(lock, io)) return kFileError;
    std::string table;
    std::vector<TTemplateInside> list;
    if (const int code = LoadListedTable(tablePath, table, list, io); code >= 0) return code;
    std::string result;
    if (all) {
        result = DeleteAllTemplates(table, list);
    } else {
        // Every name is found in the table as it was loaded; each template
        // goes once, the later ones first so earlier offsets stay valid.
        std::set<int, std::greater<int>> chosen;
        for (qsizetype i = 1; i < positional.size(); ++i) {
            const int k = FindListed(list, positional[i]);
            if (k < 0) {
                Report(io, WithArgs(translate("Cli", "в таблице нет шаблона %1"), {positional[i].toStdString()}));
                return kCheckFailed;
            }
            chosen.insert(k);
        }
        result = std::move(table);
        for (int k : chosen)
            result = DeleteTemplate(result, list[static_cast<size_t>(k)]);
    }
    if (const Result<> written = WriteWholeFile(LocalPath(tablePath), result); !written) {
        Report(io, written.error());
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
