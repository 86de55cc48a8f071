#include <QCoreApplication>
#include <QFileInfo>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "model/Check.h"
#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "project/ProjectFile.h"
#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw::cli {

namespace {

// The table to compile into: the file, or the program's header.txt (beside
// it, or installed in ../share/zonewright) when the file is missing or empty.
bool LoadTarget(const QString& tablePath, std::string& table, Io io) {
    const QFileInfo info(tablePath);
    if (info.exists() && info.size() > 0) return LoadTableOrReport(tablePath, table, io);
    return LoadTableOrReport(FindDataFile(QCoreApplication::applicationDirPath(), "header.txt"), table, io);
}

std::string NumbersOf(const std::vector<int>& indexes) {
    std::string s;
    for (int k : indexes) s += (s.empty() ? "#" : ", #") + std::to_string(k + 1);
    return s;
}

}  // namespace

int RunCompile(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption nameOption("name", "The template's name in the table (default: the project's).",
                                        "NAME");
    const QCommandLineOption replaceOption(
        "replace", "Replaces template #N (or the one of that name) instead of the one named like the template.",
        "#N");
    const QCommandLineOption addOption("add", "Appends the template without replacing any.");
    parser.addOptions({nameOption, replaceOption, addOption});
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    parser.addPositionalArgument("TABLE", "The template table; a missing or empty one starts as header.txt.");
    if (const int code = ParseCommandLine(
            parser, args, kCompileSynopsis,
            "Checks the project and adds its template at the end of TABLE, replacing the template of the "
            "same name. When several templates have that name, --replace chooses the one to replace or "
            "--add keeps them all.",
            io);
        code >= 0)
        return code;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) return UsageError(io, kCompileSynopsis, "expected PROJECT.tpz and TABLE");
    if (parser.isSet(replaceOption) && parser.isSet(addOption))
        return UsageError(io, kCompileSynopsis, "--replace and --add exclude each other");
    const QString projectPath = positional[0];
    const QString tablePath = positional[1];
    if (SameExistingFile(projectPath.toStdString(), tablePath.toStdString()))
        return UsageError(io, kCompileSynopsis, "PROJECT.tpz and TABLE are the same file");

    TRmg t;
    if (!LoadProjectOrReport(projectPath, t, io)) return kFileError;
    const CheckResult check = chkerror(t);
    if (!check.ok) {
        Report(io, check.message);
        return kCheckFailed;
    }
    const bool hasName = parser.isSet(nameOption);
    const Result<std::string> name = TableName(hasName ? parser.value(nameOption).toStdString() : t.Name);
    if (!name) {
        Report(io, name.error());
        return hasName ? kUsage : kCheckFailed;
    }
    const std::string& nameCp1251 = *name;
    if (const std::string problem = WriteTargetProblem(tablePath.toStdString()); !problem.empty()) {
        Report(io, problem);
        return kFileError;
    }

    // Held from reading the table to writing it, so that no other program's
    // change in between is lost.
    FileLock lock(tablePath.toStdString());
    if (!LockOrReport(lock, io)) return kFileError;
    std::string table;
    if (!LoadTarget(tablePath, table, io)) return kFileError;
    TemplateTableSession session;
    session.SetTable(std::move(table));
    if (parser.isSet(replaceOption)) {
        const QString which = parser.value(replaceOption);
        const int k = FindListed(session.TemplateList, which);
        if (k < 0) {
            Report(io, "в таблице нет шаблона " + which.toStdString());
            return kCheckFailed;
        }
        session.DeleteOne(k);
    } else if (!parser.isSet(addOption)) {
        std::vector<int> same;
        for (size_t i = 0; i < session.TemplateList.size(); ++i)
            if (SameTemplateName(session.TemplateList[i].TemplateName, nameCp1251))
                same.push_back(static_cast<int>(i));
        if (same.size() > 1) {
            Report(io, "в таблице несколько шаблонов с названием " + ListedName(session.TemplateList[static_cast<size_t>(same[0])]) +
                           " (" + NumbersOf(same) + "); укажите --replace '#N', чтобы заменить один из них, "
                           "или --add, чтобы добавить ещё один.");
            return kUsage;
        }
        if (same.size() == 1) session.DeleteOne(same[0]);
    }
    if (const Result<> compiled = CompileIntoTable(session.TableText, t, nameCp1251); !compiled) {
        Report(io, compiled.error());
        return kFileError;
    }
    if (const Result<> written = WriteWholeFile(tablePath.toStdString(), session.TableText); !written) {
        Report(io, written.error());
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
