// zonewright-cli sheet: the template sheet (report/Sheet.h) of a project's
// or a table's template, written through its format "sheet-html".
#include <QCoreApplication>
#include <QGuiApplication>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"
#include "i18n/Translate.h"
#include "layout/TidyLayout.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "report/ReportFormats.h"

namespace zw::cli {

// Writes one HTML sheet for one template. Steps in order: check the two positional arguments,
// refuse the same file, require a GUI application, check the output can be written, and load the
// template from a project or table with --template choosing. It then optionally tidies the layout
// and exports through the "sheet-html" format. Every failure after parsing returns before anything
// is written.
int RunSheet(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption = OneTemplateOption();
    const QCommandLineOption tidyOption(
        "tidy", QCoreApplication::translate("Cli",
                                            "Сначала упорядочивает расположение шаблона, как команда "
                                            "'layout'; без него на странице положения из ФАЙЛА."));
    parser.addOptions({templateOption, tidyOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ФАЙЛ"),
                                 QCoreApplication::translate("Cli", "Проект шаблона (.tpz) или таблица шаблонов."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ.html"),
                                 QCoreApplication::translate("Cli", "Страница, которую нужно записать."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kSheetSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Записывает одну самодостаточную страницу HTML, представляющую шаблон: его название, "
                "размеры карты и игроков, изображение (встроенный SVG) с условными обозначениями, таблицы локаций и "
                "переходов, отчёт "
                "о балансе и находки анализа. Страница не ссылается на другие файлы, работает без сети и "
                "печатается на A4. ФАЙЛ — проект или таблица, шаблон которой импортируется и "
                "расставляется, как командой 'import'. С --tidy расположение шаблона сначала упорядочивается, как "
                "командой 'layout' (слишком большой шаблон не упорядочивается, и ничего не записывается); без "
                "него на странице положения локаций из ФАЙЛА."),
            io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return UsageError(io, kSheetSynopsis, translate("Cli", "ожидаются ФАЙЛ и РЕЗУЛЬТАТ.html"));
    const QString path = positional[0], output = positional[1];
    // Comparing the paths before anything else keeps the input from being overwritten by the
    // sheet.
    if (SameExistingFile(LocalPath(path), LocalPath(output)))
        return UsageError(io, kSheetSynopsis, translate("Cli", "ФАЙЛ и РЕЗУЛЬТАТ.html — один и тот же файл"));
    // The sheet embeds a drawn SVG, so a QGuiApplication instance is required. Without one, the
    // command fails with kFileError.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        io.err << "zonewright-cli sheet: " << translate("Cli", "для рисования нужен графический объект приложения")
               << "\n";
        return kFileError;
    }
    if (const Result<> target = WriteTargetProblem(LocalPath(output)); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }
    LoadedTemplate t;
    // Without --template, chosen is nullopt and LoadOneTemplate alone decides what a table without
    // a pick means.
    const std::optional<QString> chosen =
        parser.isSet(templateOption) ? std::optional<QString>(parser.value(templateOption)) : std::nullopt;
    if (const Result<> loaded = LoadOneTemplate(path, chosen, kSheetSynopsis, io, t); !loaded)
        return ExitCode(loaded);
    if (parser.isSet(tidyOption)) {
        // Tidying changes only the loaded copy. If it fails, for example because the template is
        // too large, the error goes to stderr and no file is written.
        if (const Result<> tidy = ApplyTidyLayout(t.tmpl); !tidy) {
            Report(io, LocalPath(path) + ": " + tidy.error());
            return kFileError;
        }
    }
    WriteOptions options;
    // The losses from import are passed to the sheet writer as its source losses.
    options.sourceLosses = t.losses;
    if (const Result<FormatLosses> written =
            ExportTemplate(*ProgramFormats().Find("sheet-html"), LocalPath(output), t.tmpl, options);
        !written) {
        Report(io, "sheet: " + written.error());
        return kFileError;
    }
    // This confirmation is printed only after the export succeeded.
    io.out << "wrote " << LocalPath(output) << "\n";
    return kOk;
}

}  // namespace zw::cli
