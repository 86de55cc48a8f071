#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/ProjectFileNames.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "layout/TidyLayout.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/Layout.h"
#include "table/TableFile.h"
#include "workflow/ImportFromTable.h"

namespace zw::cli {

namespace {

// Imports entry k; prints a warning line for every kind of data the
// project cannot keep. `what` names the template in messages. With `tidy`,
// the import's own layout is followed by the tidy layout, which starts from
// it; a template too large for the tidy layout is refused.
bool ImportOne(TableLines& lines, const TTemplateInside& entry, GraphLayout& layout, TRmg& t, bool tidy,
               const std::string& what, Io io) {
    ImportLosses losses;
    Result<TRmg> imported =
        ImportTemplate(lines, entry, layout, tidy ? ImportLayout::Tidy : ImportLayout::AsImported, &losses);
    // What the import lost is told also when the tidy layout then refuses
    // the template.
    for (const std::string& loss : losses.lines)
        Warn(io, what + loss);
    if (!imported) {
        Report(io, what + imported.error());
        return false;
    }
    t = std::move(*imported);
    return true;
}

bool WriteProjectOrReport(const std::string& path, const TRmg& t, WriteSync sync, Io io) {
    const Result<std::string> bytes = WriteProject(t);
    const Result<> written = bytes ? WriteWholeFile(path, *bytes, sync) : Fail(bytes.error());
    if (!written) {
        Report(io, written.error());
        return false;
    }
    return true;
}

void ReportExisting(const std::string& path, Io io) {
    Report(io, WithArgs(translate("Cli", "Файл %1 уже существует; --force заменяет существующие файлы."), {path}));
}

// Writes one project of `import --all`. Without `force` the file is created
// only where none is, in one step with the check, so two runs into one
// folder never replace each other's files.
int WriteOneOfAll(const std::string& path, const TRmg& t, bool force, Io io) {
    const Result<std::string> bytes = WriteProject(t);
    if (!bytes) {
        Report(io, bytes.error());
        return kFileError;
    }
    // A new file has no older version to lose, so only a replaced one waits
    // for the disk here; the new ones reach it together at the end.
    if (force)
        return WriteProjectOrReport(path, t, WriteSync::kReplacedOnly, io) ? kOk : kFileError;
    bool existed = false;
    if (const Result<> written = WriteNewFile(path, *bytes, WriteSync::kReplacedOnly, existed); !written) {
        if (existed)
            ReportExisting(path, io);
        else
            Report(io, written.error());
        return kFileError;
    }
    return kOk;
}

int ImportAll(const QString& tablePath, const QString& dirPath, bool force, bool tidy, Io io) {
    std::string table;
    std::vector<TTemplateInside> list;
    if (const Result<> loaded = LoadListedTable(tablePath, table, list, io); !loaded)
        return ExitCode(loaded);
    const std::string folder = LocalPath(dirPath);
    std::vector<std::string> madeFolders;
    if (std::string error; !MakeFolders(folder, madeFolders, error)) {
        Report(io, error);
        return kFileError;
    }
    std::vector<std::string> templateNames;
    templateNames.reserve(list.size());
    for (const TTemplateInside& entry : list)
        templateNames.push_back(ListedName(entry));
    const std::vector<std::string> names = ProjectFileNames(templateNames);
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back(prefix + name);

    // Everything that would stop the run is found before the first file is written.
    const auto refuse = [&](int code) {
        RemoveEmptyFolders(madeFolders);
        return code;
    };
    for (const std::string& path : paths) {
        if (SameExistingFile(path, LocalPath(tablePath)))
            return refuse(UsageError(io, kImportSynopsis, WithArgs(translate("Cli", "%1 заменил бы ТАБЛИЦУ"), {path})));
        if (!force && ExistingFileSize(path) >= 0) {
            ReportExisting(path, io);
            return refuse(kFileError);
        }
        if (const Result<> target = WriteTargetProblem(path); !target) {
            Report(io, target.error());
            return refuse(ExitCode(target));
        }
    }

    // One layout for the run, as in the editor: its generator goes on from
    // one template to the next.
    GraphLayout layout;
    TableLines lines(table);
    bool allImported = true;
    int code = kOk;
    std::vector<std::string> written;
    for (size_t k = 0; k < list.size() && code == kOk; ++k) {
        const std::string what =
            WithArgs(translate("Cli", "шаблон #%1 %2: "), {std::to_string(k + 1), templateNames[k]});
        TRmg t;
        if (!ImportOne(lines, list[k], layout, t, tidy, what, io)) {
            allImported = false;
            continue;
        }
        code = WriteOneOfAll(paths[k], t, force, io);
        if (code != kOk)
            break;
        written.push_back(paths[k]);
        io.out << (k + 1) << '\t' << EscapeControls(paths[k]) << '\n';
    }
    // What was written stays, even when the run stopped: it is whole.
    std::string error;
    if (!FlushFilesToDisk(written, folder.empty() ? std::string(".") : folder, error)) {
        Report(io, error);
        return kFileError;
    }
    // A folder of ours that nothing could be written into goes again.
    if (written.empty())
        RemoveEmptyFolders(madeFolders);
    if (code != kOk)
        return code;
    return allImported ? kOk : kFileError;
}

}  // namespace

int RunImport(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption allOption(
        "all", QCoreApplication::translate("Cli", "Импортирует все шаблоны ТАБЛИЦЫ в ПАПКУ, каждый в свой проект."),
        QCoreApplication::translate("Cli", "ПАПКА"));
    const QCommandLineOption forceOption(
        "force", QCoreApplication::translate("Cli", "С --all: заменяет проекты, которые уже есть в ПАПКЕ."));
    const QCommandLineOption tidyOption(
        "tidy", QCoreApplication::translate(
                    "Cli", "Упорядочивает расположение каждого импортированного шаблона, как команда 'layout'."));
    parser.addOptions({allOption, forceOption, tidyOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ТАБЛИЦА"),
                                 QCoreApplication::translate("Cli", "Таблица шаблонов."));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ШАБЛОН"),
                                 QCoreApplication::translate("Cli", "#N (с 1) или название шаблона."),
                                 QCoreApplication::translate("Cli", "[ШАБЛОН]"));
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "РЕЗУЛЬТАТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект, который нужно записать."),
                                 QCoreApplication::translate("Cli", "[РЕЗУЛЬТАТ.tpz]"));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kImportSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Импортирует из ТАБЛИЦЫ шаблон #N или шаблон с этим названием, расставляет его локации и "
                "сохраняет как проект. С --all импортирует все шаблоны в ПАПКУ, называя файлы по шаблонам "
                "и расставляя их один за другим, как редактор; существующие файлы остаются, если не указан "
                "--force. С --tidy расположение каждого такого шаблона затем упорядочивается (слишком "
                "большой для этого шаблон не записывается). Данные, которые проект не может сохранить, "
                "перечисляются в предупреждениях."),
            io);
        !parsed)
        return ExitCode(parsed);
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(allOption)) {
        if (positional.size() != 1)
            return UsageError(io, kImportSynopsis, translate("Cli", "с --all указываются только ТАБЛИЦА и ПАПКА"));
        return ImportAll(positional[0], parser.value(allOption), parser.isSet(forceOption), parser.isSet(tidyOption),
                         io);
    }
    if (parser.isSet(forceOption))
        return UsageError(io, kImportSynopsis, translate("Cli", "--force указывается вместе с --all"));
    if (positional.size() != 3)
        return UsageError(io, kImportSynopsis, translate("Cli", "ожидаются ТАБЛИЦА, ШАБЛОН и РЕЗУЛЬТАТ.tpz"));
    const QString& tablePath = positional[0];
    const std::string outPath = LocalPath(positional[2]);
    if (SameExistingFile(LocalPath(tablePath), outPath))
        return UsageError(io, kImportSynopsis, translate("Cli", "ТАБЛИЦА и РЕЗУЛЬТАТ.tpz — один и тот же файл"));
    if (const Result<> target = WriteTargetProblem(outPath); !target) {
        Report(io, target.error());
        return ExitCode(target);
    }
    std::string table;
    std::vector<TTemplateInside> list;
    if (const Result<> loaded = LoadListedTable(tablePath, table, list, io); !loaded)
        return ExitCode(loaded);
    int k = -1;
    if (const Result<> picked = PickTemplateOrReport(list, positional[1], kImportSynopsis, io, k); !picked)
        return ExitCode(picked);
    // A fresh layout, as for the first import after the program starts, so
    // the same table always gives the same positions.
    GraphLayout layout;
    TableLines lines(table);
    TRmg t;
    if (!ImportOne(lines, list[static_cast<size_t>(k)], layout, t, parser.isSet(tidyOption), std::string(), io))
        return kFileError;
    if (!WriteProjectOrReport(outPath, t, WriteSync::kAlways, io))
        return kFileError;
    SayProjectWritten(io, outPath, t);
    return kOk;
}

}  // namespace zw::cli
