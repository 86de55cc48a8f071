// zonewright-cli layout: the tidy layout of a project, written in place or
// into another project.
#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "layout/TidyLayout.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"

namespace zw::cli {

// Loads the project, applies the tidy layout and writes the whole result; if ApplyTidyLayout
// refuses, nothing is written.
int RunLayout(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    parser.addPositionalArgument(
        QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ.tpz"),
        QCoreApplication::translate("Cli", "Проект, который нужно записать; если не указан, сам ПРОЕКТ.tpz."),
        QCoreApplication::translate("Cli", "[РЕЗУЛЬТАТ.tpz]"));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kLayoutSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Упорядочивает расположение проекта шаблона: заново расставляет его локации по сетке так, "
                "чтобы схему было легко читать: каждая локация в узле, никакие две локации не стоят в "
                "одном или соседних узлах, соединённые локации рядом, переходы почти не пересекаются, "
                "стартовые локации остаются на тех сторонах, где были; один и тот же проект всегда даёт "
                "одно и то же расположение. Меняются только положения локаций. Проект заменяется целиком "
                "или не заменяется вовсе; слишком большой шаблон не упорядочивается, и ничего не "
                "записывается."),
            io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || positional.size() > 2)
        return UsageError(io, kLayoutSynopsis,
                          translate("Cli", "ожидается ПРОЕКТ.tpz и не более одного РЕЗУЛЬТАТ.tpz"));
    const QString& projectPath = positional[0];
    // With one argument, the result overwrites the project itself.
    const std::string outPath = LocalPath(positional.size() == 2 ? positional[1] : positional[0]);
    // The output is checked before loading, so an unwritable target fails before any work is done.
    if (const Result<> target = WriteTargetProblem(outPath); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }
    TRmg t;
    if (const Result<> loaded = LoadProjectOrReport(projectPath, t, io); !loaded)
        return ExitCode(loaded);
    if (const Result<> tidy = ApplyTidyLayout(t); !tidy) {
        // The project's path prefixes the error so the user sees which file was refused.
        Report(io, LocalPath(projectPath) + ": " + tidy.error());
        return kFileError;
    }
    const Result<std::string> bytes = WriteProject(t);
    // A failure to serialize the project takes the same path as a failure to write it: it is
    // reported and gives kFileError.
    const Result<> written = bytes ? WriteWholeFile(outPath, *bytes) : Fail(bytes.error());
    if (!written) {
        Report(io, written.error());
        return kFileError;
    }
    SayProjectWritten(io, outPath, t);
    return kOk;
}

}  // namespace zw::cli
