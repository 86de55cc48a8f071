#include <QCoreApplication>
#include <QFileInfo>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "model/Check.h"
#include "model/Cp1251.h"
#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw::cli {

namespace {

// The table to compile into: the file, or the program's header.txt (beside
// it, or installed in ../share/zonewright) when the file is missing or empty.
Result<> LoadTarget(const QString& tablePath, std::string& table, Io io) {
    if (ExistingFileSize(LocalPath(tablePath)) > 0)
        return LoadTableOrReport(tablePath, table, io);
    return LoadTableOrReport(FindDataFile(QCoreApplication::applicationDirPath(), "header.txt"), table, io);
}

std::string NumbersOf(const std::vector<int>& indexes) {
    std::string s;
    for (int k : indexes)
        s += (s.empty() ? "#" : ", #") + std::to_string(k + 1);
    return s;
}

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
    if (positional.size() != 2)
        return UsageError(io, kCompileSynopsis, translate("Cli", "ожидаются ПРОЕКТ.tpz и ТАБЛИЦА"));
    if (parser.isSet(replaceOption) && parser.isSet(addOption))
        return UsageError(io, kCompileSynopsis, translate("Cli", "--replace и --add исключают друг друга"));
    const QString projectPath = positional[0];
    const QString tablePath = positional[1];
    if (SameExistingFile(LocalPath(projectPath), LocalPath(tablePath)))
        return UsageError(io, kCompileSynopsis, translate("Cli", "ПРОЕКТ.tpz и ТАБЛИЦА — один и тот же файл"));

    TRmg t;
    if (const Result<> loaded = LoadProjectOrReport(projectPath, t, io); !loaded)
        return ExitCode(loaded);
    if (const Result<> check = chkerror(t); !check) {
        Report(io, check.error());
        return ExitCode(check);
    }
    const bool hasName = parser.isSet(nameOption);
    const Result<std::string> name = TableName(hasName ? parser.value(nameOption).toStdString() : t.Name);
    if (!name) {
        Report(io, name.error());
        return hasName ? kUsage : kCheckFailed;
    }
    const std::string& nameCp1251 = *name;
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
    if (const Result<> loaded = LoadTarget(tablePath, table, io); !loaded)
        return ExitCode(loaded);
    TemplateTableSession session;
    session.SetTable(std::move(table));
    int replaced = -1;  // the number from 0 of the template replaced
    if (parser.isSet(replaceOption)) {
        int k = -1;
        if (const Result<> picked =
                PickTemplateOrReport(session.TemplateList, parser.value(replaceOption), kCompileSynopsis, io, k);
            !picked)
            return ExitCode(picked);
        replaced = k;
        session.DeleteOne(k);
    } else if (!parser.isSet(addOption)) {
        std::vector<int> same;
        for (size_t i = 0; i < session.TemplateList.size(); ++i)
            if (SameTemplateName(session.TemplateList[i].TemplateName, nameCp1251))
                same.push_back(static_cast<int>(i));
        if (same.size() > 1) {
            Report(io,
                   WithArgs(translate("Cli",
                                      "в таблице несколько шаблонов с названием %1 (%2); укажите --replace '#N', чтобы "
                                      "заменить один из них, или --add, чтобы добавить ещё один."),
                            {ListedName(session.TemplateList[static_cast<size_t>(same[0])]), NumbersOf(same)}));
            return kUsage;
        }
        if (same.size() == 1) {
            replaced = same[0];
            session.DeleteOne(same[0]);
        }
    }
    // The new template always goes at the end of the table.
    const std::string added = std::to_string(session.TemplateList.size() + 1);
    if (const Result<> compiled = CompileIntoTable(session.TableText, t, nameCp1251); !compiled) {
        Report(io, compiled.error());
        return kFileError;
    }
    if (const Result<> written = WriteWholeFile(LocalPath(tablePath), session.TableText); !written) {
        Report(io, written.error());
        return kFileError;
    }
    const std::string shown = EscapeControls(Cp1251ToUtf8(nameCp1251));
    if (replaced >= 0)
        io.out << WithArgs(translate("Cli", "заменён #%1, теперь это #%2 (%3)"),
                           {std::to_string(replaced + 1), added, shown});
    else
        io.out << WithArgs(translate("Cli", "добавлен как #%1 (%2)"), {added, shown});
    io.out << "\n";
    return kOk;
}

}  // namespace zw::cli
