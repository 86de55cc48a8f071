/*
 * Runs the compile command: it parses the options, loads and checks a project, and works out the
 * template's name as stored in the table. It then hands the project to CompileToTable, which reads
 * the table and asks an OptionAnswers which existing template, if any, the new one replaces.
 * OptionAnswers turns --replace, --add or a search by name into an index, with -1 meaning append.
 * When it must refuse, it reports why and keeps an exit code in `stopped`. RunCompile returns that
 * code rather than a file error, so a refusal is not reported twice.
 */
#include <QCoreApplication>
#include <QFileInfo>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "model/Check.h"
#include "model/Cp1251.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/Compile.h"
#include "table/TableFile.h"
#include "workflow/CompileToTable.h"

namespace zw::cli {

namespace {

// Builds the one-based list users see from zero-based indexes: {0, 3} gives "#1, #4", and an empty
// vector gives an empty string.
std::string NumbersOf(const std::vector<int>& indexes) {
    std::string s;
    for (int k : indexes)
        s += (s.empty() ? "#" : ", #") + std::to_string(k + 1);
    return s;
}

// The command's options answer which template the compiled one replaces:
// --replace names it, --add none, and otherwise the one template of the
// same name, when there is one.
class OptionAnswers : public CompileQuestions {
public:
    OptionAnswers(std::optional<QString> replace, bool add, Io io) : replace_(std::move(replace)), add_(add), io_(io) {}

    // Returns the zero-based index to replace, -1 to append, or nullopt after a reported refusal.
    // The list is the table as CompileToTable read it, so --replace picks and name matches refer
    // to that same content.
    std::optional<int> Replaced(const std::vector<TTemplateInside>& list, std::string_view nameCp1251) override {
        if (replace_) {
            int k = -1;
            if (const Result<> picked = PickTemplateOrReport(list, *replace_, kCompileSynopsis, io_, k); !picked)
                return Stop(ExitCode(picked));
            return k;
        }
        // --add appends even when templates with the same name exist.
        if (add_)
            return -1;
        std::vector<int> same;
        for (size_t i = 0; i < list.size(); ++i)
            if (SameTemplateName(list[i].TemplateName, nameCp1251))
                same.push_back(static_cast<int>(i));
        // Two or more matches are ambiguous, so the command stops rather than pick one; for
        // example, matches at indexes 2 and 5 are reported as "#3, #6".
        if (same.size() > 1) {
            Report(io_,
                   WithArgs(translate("Cli",
                                      "в таблице несколько шаблонов с названием %1 (%2); укажите --replace '#N', чтобы "
                                      "заменить один из них, или --add, чтобы добавить ещё один."),
                            {ListedName(list[static_cast<size_t>(same[0])]), NumbersOf(same)}));
            return Stop(kUsage);
        }
        // Exactly one match is replaced; no match appends.
        return same.empty() ? -1 : same[0];
    }

    // The exit code of an answer that stopped the command (and said why).
    std::optional<int> stopped;

private:
    // Records the exit code for RunCompile and returns nullopt, the "no answer" that makes
    // CompileToTable fail.
    std::optional<int> Stop(int code) {
        stopped = code;
        return std::nullopt;
    }

    std::optional<QString> replace_;
    bool add_;
    Io io_;
};

}  // namespace

int RunCompile(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption nameOption(
        "name", QCoreApplication::translate("Cli", "Название шаблона в таблице (по умолчанию — название проекта)."),
        QCoreApplication::translate("Cli", "НАЗВАНИЕ"));
    const QCommandLineOption replaceOption(
        "replace",
        QCoreApplication::translate(
            "Cli", "Заменяет шаблон #N (или шаблон с этим названием) вместо шаблона с названием проекта."),
        "#N");
    const QCommandLineOption addOption("add",
                                       QCoreApplication::translate("Cli", "Добавляет шаблон, ничего не заменяя."));
    parser.addOptions({nameOption, replaceOption, addOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    parser.addPositionalArgument(
        QCoreApplication::translate("Cli", "ТАБЛИЦА"),
        QCoreApplication::translate("Cli", "Таблица шаблонов; отсутствующая или пустая начинается с header.txt."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kCompileSynopsis,
            QT_TRANSLATE_NOOP("Cli",
                              "Проверяет проект и добавляет его шаблон в конец ТАБЛИЦЫ, заменяя шаблон с тем же "
                              "названием. Если шаблонов с этим названием несколько, --replace выбирает заменяемый, а "
                              "--add сохраняет их все."),
            io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    // Exactly two positional arguments are accepted; the options are checked against each other
    // next.
    if (positional.size() != 2)
        return UsageError(io, kCompileSynopsis, translate("Cli", "ожидаются ПРОЕКТ.tpz и ТАБЛИЦА"));
    if (parser.isSet(replaceOption) && parser.isSet(addOption))
        return UsageError(io, kCompileSynopsis, translate("Cli", "--replace и --add исключают друг друга"));
    const QString& projectPath = positional[0];
    const QString& tablePath = positional[1];
    // Writing the table would overwrite the project it was compiled from when both paths lead to
    // one existing file.
    if (SameExistingFile(LocalPath(projectPath), LocalPath(tablePath)))
        return UsageError(io, kCompileSynopsis, translate("Cli", "ПРОЕКТ.tpz и ТАБЛИЦА — один и тот же файл"));

    TRmg t;
    if (const Result<> loaded = LoadProjectOrReport(projectPath, t, io); !loaded)
        return ExitCode(loaded);
    // A project that fails chkerror is never compiled; the check's own error is reported.
    if (const Result<> check = chkerror(t); !check) {
        Report(io, check.error());
        return ExitCode(check);
    }
    const bool hasName = parser.isSet(nameOption);
    // --name, if given, overrides the project's name; TableName converts either to the CP1251 form
    // kept in the table or rejects it.
    const Result<std::string> name = TableName(hasName ? parser.value(nameOption).toStdString() : t.Name);
    if (!name) {
        Report(io, name.error());
        // A bad name typed by the user is a usage error, while a bad name taken from the project
        // counts as a failed check.
        return hasName ? kUsage : kCheckFailed;
    }
    const std::string& nameCp1251 = *name;
    // The target is checked before CompileToTable starts, so an unwritable path is refused without
    // touching the table.
    if (const Result<> target = WriteTargetProblem(LocalPath(tablePath)); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }

    // The table is read under its lock, held until it is written, so that no
    // other program's change in between is lost.
    OptionAnswers answers(parser.isSet(replaceOption) ? std::optional(parser.value(replaceOption)) : std::nullopt,
                          parser.isSet(addOption), io);
    CompileTarget target;
    target.path = LocalPath(tablePath);
    target.programFolder = QCoreApplication::applicationDirPath();
    target.lockWaitMs = LockWaitMs();
    const Result<CompiledInto> done = CompileToTable(t, nameCp1251, target, &answers);
    if (!done) {
        // A stop by OptionAnswers was already reported, so its own code wins over kFileError.
        if (answers.stopped)
            return *answers.stopped;
        Report(io, done.error());
        return kFileError;
    }
    const int replaced = done->replaced;
    const std::string added = std::to_string(done->number);
    // EscapeControls keeps control characters in the template name from reaching the output as
    // they are.
    const std::string shown = EscapeControls(Cp1251ToUtf8(nameCp1251));
    // `replaced` is zero-based while `number` is printed unchanged; for example, replaced 2 and
    // number 7 print "заменён #3, теперь это #7 (name)".
    if (replaced >= 0)
        io.out << WithArgs(translate("Cli", "заменён #%1, теперь это #%2 (%3)"),
                           {std::to_string(replaced + 1), added, shown});
    else
        io.out << WithArgs(translate("Cli", "добавлен как #%1 (%2)"), {added, shown});
    io.out << "\n";
    return kOk;
}

}  // namespace zw::cli
