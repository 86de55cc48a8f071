/*
 * Runs the delete command: it validates the arguments, then DeleteFromTable reads the table under
 * its lock and asks ArgumentAnswers which templates to remove. Each TEMPLATE is resolved against
 * the list as read, so numbers refer to the table at that moment. If an answer refuses, it has
 * already been reported, and its code is kept in `stopped` and returned instead of kFileError.
 * After success, Deleted describes the removal from the returned list, indexed by the chosen
 * positions.
 */
#include <algorithm>
#include <set>

#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "table/TableFile.h"
#include "workflow/DeleteFromTable.h"

namespace zw::cli {

namespace {

// What was deleted, in one line: "удалён #4 (Name)", "удалены #2 (A), #4 (B)",
// or all of them when `chosen` is empty.
std::string Deleted(const std::vector<TTemplateInside>& list, const std::set<int, std::greater<int>>& chosen) {
    // An empty set stands for --all; the count is the size of the list.
    if (chosen.empty())
        return WithArgs(translate("Cli", "удалены все шаблоны таблицы: %1"), {std::to_string(list.size())});
    std::string which;
    // The set is ordered from high to low, so walking it in reverse lists the templates in
    // ascending order: {4, 1} gives "#2 (A), #5 (B)".
    for (auto k = chosen.rbegin(); k != chosen.rend(); ++k) {
        if (!which.empty())
            which += ", ";
        which += "#" + std::to_string(*k + 1) + " (" + EscapeControls(ListedName(list[static_cast<size_t>(*k)])) + ")";
    }
    // A single template takes the singular verb, and several take the plural.
    return WithArgs(chosen.size() == 1 ? translate("Cli", "удалён %1") : translate("Cli", "удалены %1"), {which});
}

// The command's arguments answer which templates go: --all, or each
// TEMPLATE (#N or a name) found in the table as it was read.
class ArgumentAnswers : public DeleteQuestions {
public:
    ArgumentAnswers(const QString& tablePath, bool all, QStringList picks, Io io)
        : tablePath_(tablePath), all_(all), picks_(std::move(picks)), io_(io) {}

    // The table's listing is checked first; then each pick is resolved in order, and the first
    // pick that fails stops the whole answer. With --all, picks_ is empty and only choice.all is
    // set.
    std::optional<DeleteChoice> Deleted(std::string_view table, const std::vector<TTemplateInside>& list) override {
        if (const Result<> listed = CheckListedTable(tablePath_, table, list, io_); !listed)
            return Stop(ExitCode(listed));
        DeleteChoice choice;
        choice.all = all_;
        for (const QString& pick : picks_) {
            int k = -1;
            if (const Result<> picked = PickTemplateOrReport(list, pick, kDeleteSynopsis, io_, k); !picked)
                return Stop(ExitCode(picked));
            // Indexes are kept as picked, duplicates included; RunDelete's set collapses them for
            // the message.
            choice.indexes.push_back(k);
        }
        return choice;
    }

    // The exit code of an answer that stopped the command (and said why).
    std::optional<int> stopped;

private:
    std::optional<DeleteChoice> Stop(int code) {
        stopped = code;
        return std::nullopt;
    }

    QString tablePath_;
    bool all_;
    QStringList picks_;
    Io io_;
};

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
    // --all and TEMPLATE arguments exclude each other, and without --all at least one TEMPLATE is
    // required.
    if (all && positional.size() != 1)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "с --all ШАБЛОН не указывается"));
    if (!all && positional.size() < 2)
        return UsageError(io, kDeleteSynopsis, translate("Cli", "ожидается ШАБЛОН... или --all"));
    const QString& tablePath = positional[0];
    // The write target is checked before the table is locked and read.
    if (const Result<> target = WriteTargetProblem(LocalPath(tablePath)); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }

    // The table is read under its lock, held until it is written, so that no
    // other program's change in between is lost.
    ArgumentAnswers answers(tablePath, all, all ? QStringList() : positional.mid(1), io);
    DeleteTarget target;
    target.path = LocalPath(tablePath);
    target.lockWaitMs = LockWaitMs();
    const Result<DeletedFrom> done = DeleteFromTable(target, &answers);
    if (!done) {
        // The stop was already reported, so its own code is returned.
        if (answers.stopped)
            return *answers.stopped;
        Report(io, done.error());
        return kFileError;
    }
    // The set removes duplicates: "#2 #2" or a number plus the same template's name is reported
    // once.
    const std::set<int, std::greater<int>> chosen(done->choice.indexes.begin(), done->choice.indexes.end());
    const std::vector<TTemplateInside>& list = done->list;
    // With --all the empty set is passed, which selects the "all templates" message.
    io.out << Deleted(list, all ? std::set<int, std::greater<int>>() : chosen) << "\n";
    return kOk;
}

}  // namespace zw::cli
