// zonewright-cli export: one template of a project or a table, written in
// any format that can write one template, chosen by id or by the output's
// name.
#include <QCoreApplication>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"
#include "i18n/Translate.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "report/ReportFormats.h"

namespace zw::cli {

// Checks everything about the output first (format, sameness with the source, existence,
// writability) and only then loads the template, so a refused output never costs a load.
int RunExport(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption = OneTemplateOption();
    const QCommandLineOption formatOption(
        "format",
        QCoreApplication::translate("Cli",
                                    "Формат результата ('zonewright-cli formats' перечисляет их); без него "
                                    "формат следует из имени РЕЗУЛЬТАТА."),
        QCoreApplication::translate("Cli", "ИД"));
    const QCommandLineOption forceOption("force",
                                         QCoreApplication::translate("Cli", "Заменяет РЕЗУЛЬТАТ, если он уже есть."));
    parser.addOptions({templateOption, formatOption, forceOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ФАЙЛ"),
                                 QCoreApplication::translate("Cli", "Проект шаблона (.tpz) или таблица шаблонов."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ"),
                                 QCoreApplication::translate("Cli", "Файл, который нужно записать."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kExportSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Записывает шаблон ФАЙЛА в другом формате: таблицей шаблонов игры, проектом, изображением PNG "
                "или SVG, страницей HTML или JSON ('zonewright-cli formats' перечисляет форматы). ФАЙЛ — проект "
                "или таблица, шаблон которой импортируется, как командой 'import'. РЕЗУЛЬТАТ записывается "
                "целиком или не записывается вовсе; существующий заменяется только с --force. Что формат "
                "результата не может сохранить, выводится предупреждениями."),
            io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return UsageError(io, kExportSynopsis, translate("Cli", "ожидаются ФАЙЛ и РЕЗУЛЬТАТ"));
    const QString& path = positional[0];
    const QString& output = positional[1];
    const std::string out = LocalPath(output);
    // When --format is not given, its value is empty and the format is chosen from the output's
    // name; failing either way is a usage error.
    const Result<const TemplateFormat*> format =
        ChooseWriteFormat(ProgramFormats(), parser.value(formatOption).toStdString(), out);
    if (!format)
        return UsageError(io, kExportSynopsis, format.error());
    // The same existing file on both sides would be overwritten by its own export.
    if (SameExistingFile(LocalPath(path), out))
        return UsageError(io, kExportSynopsis, translate("Cli", "ФАЙЛ и РЕЗУЛЬТАТ — один и тот же файл"));
    // ExistingFileSize is non-negative only for an existing file, which is refused unless --force
    // is given.
    if (!parser.isSet(forceOption) && ExistingFileSize(out) >= 0) {
        Report(io, WithArgs(translate("Cli", "Файл %1 уже существует; --force заменяет существующие файлы."), {out}));
        return kFileError;
    }
    if (const Result<> target = WriteTargetProblem(out); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }
    LoadedTemplate t;
    // Without the template option nothing is chosen, and LoadOneTemplate decides what a single
    // choice means for the file.
    const std::optional<QString> chosen =
        parser.isSet(templateOption) ? std::optional<QString>(parser.value(templateOption)) : std::nullopt;
    if (const Result<> loaded = LoadOneTemplate(path, chosen, kExportSynopsis, io, t); !loaded)
        return ExitCode(loaded);
    WriteOptions options;
    // What was lost while reading the source is handed to the writer together with the template.
    options.sourceLosses = t.losses;
    const Result<FormatLosses> written = ExportTemplate(**format, out, t.tmpl, options);
    if (!written) {
        Report(io, "export: " + written.error());
        return kFileError;
    }
    // Losses are warnings only; the export still ends with kOk.
    for (const std::string& loss : *written)
        Warn(io, loss);
    io.out << WithArgs(translate("Cli", "записан %1 (%2)"), {out, (*format)->Id()}) << "\n";
    return kOk;
}

}  // namespace zw::cli
