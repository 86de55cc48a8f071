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

namespace {

// What was deleted, in one line: "удалён #4 (Name)", "удалены #2 (A), #4 (B)",
// or all of them when `chosen` is empty.
std::string Deleted(const std::vector<TTemplateInside>& list, const std::set<int, std::greater<int>>& chosen) {
    if (chosen.empty())
        return WithArgs(translate("Cli", "удалены все шаблоны таблицы: %1"), {std::to_string(list.size())});
    std::string which;
    for (auto k = chosen.rbegin(); k != chosen.rend(); ++k) {
        if (!which.empty())
            which += ", ";
        which += "#" + std::to_string(*k + 1) + " (" + EscapeControls(ListedName(list[static_cast<size_t>(*k)])) + ")";
    }
    return WithArgs(chosen.size() == 1 ? translate("Cli", "удалён %1") : translate("Cli", "удалены %1"), {which});
}

}  // namespace

int RunDelete(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption allOption("all", QCoreApplication::translate("Cli", "Удаляет все шаблоны таблицы."));
    parser.addOption(allOption);
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ТАБЛИЦА"),
                                 QCoreApplication::translate("Cli", "Таблица шаблонов."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ШАБЛОН"),
                                 QCoreApplication::translate("Cli", "#N (с 1) или название шаблона."),
                                 QCoreApplication::translate("Cli", "[ШАБЛОН...]"));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kDeleteSynopsis,
            QT_TRANSLATE_NOOP("Cli", "Удаляет из ТАБЛИЦЫ указанные шаблоны (#N или название) или все шаблоны."), io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    const bool all = parser.isSet(allOption);
    if (positional.isEmpty())
        return UsageError(io, kDeleteSynopsis, translate("Cli", "ожидается ТАБЛИЦА"));
    if (all && positional.size() != 1)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "с --all ШАБЛОН не указывается"));
    if (!all && positional.size() < 2)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "ожидается ШАБЛОН... или --all"));
    const QString tablePath = positional[0];
    if (const Result<> target = WriteTargetProblem(LocalPath(tablePath)); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }

    // Held from reading the table to writing it, so that no other program's
    // change in between is lost.
    FileLock lock(LocalPath(tablePath));
    if (const Result<> locked = LockOrReport(lock, io); !locked)
        return ExitCode(locked);
    std::string table;
    std::vector<TTemplateInside> list;
    if (const Result<> loaded = LoadListedTable(tablePath, table, list, io); !loaded)
        return ExitCode(loaded);
    std::string result;
    std::set<int, std::greater<int>> chosen;
    if (all) {
        result = DeleteAllTemplates(table, list);
    } else {
        // Every name is found in the table as it was loaded; each template
        // goes once, the later ones first so earlier offsets stay valid.

        for (qsizetype i = 1; i < positional.size(); ++i) {
            int k = -1;
            if (const Result<> picked = PickTemplateOrReport(list, positional[i], kDeleteSynopsis, io, k); !picked)
                return ExitCode(picked);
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
    io.out << Deleted(list, all ? std::set<int, std::greater<int>>() : chosen) << "\n";
    return kOk;
}

}  // namespace zw::cli
