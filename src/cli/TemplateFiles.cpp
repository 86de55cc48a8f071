/*
 * Turns a FILE argument, either a project or a text table, into one LoadedTemplate.
 * ReadTemplateFile fills a TemplateFile with a project, or with the table's bytes and its template
 * list. LoadOneTemplate then copies the project, or picks a table entry (by --template, or the
 * only one) and imports it through ImportListedTemplate, printing import losses as warnings. Each
 * failure is printed on stderr before its Result is returned.
 */
#include "cli/TemplateFiles.h"

#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/Layout.h"
#include "table/TableFile.h"

namespace zw::cli {

namespace {

// A file starting with these bytes is read as a project; anything else goes through the table
// checks.
constexpr std::string_view kProjectSignature = "TMPLv099";

}  // namespace

Result<> ReadTemplateFile(const QString& path, TemplateFile& file, Io io) {
    const std::string name = LocalPath(path);
    // Read once, with the larger of the two limits (a table's), then taken as a project or a table.
    Result<std::string> read = LoadTable(name);
    if (!read) {
        Report(io, read.error());
        return read.failure();
    }
    std::string bytes = std::move(*read);
    file = TemplateFile();
    if (bytes.compare(0, kProjectSignature.size(), kProjectSignature) == 0) {
        // The read used the table's larger limit, so the project limit is checked here.
        if (bytes.size() > kMaxProjectFileSize) {
            const std::string message =
                WithArgs(translate("FileIo", "Не удалось прочитать файл %1: файл больше %2 байт"),
                         {name, std::to_string(kMaxProjectFileSize)});
            Report(io, message);
            return Fail(ErrorKind::Unreadable, message);
        }
        Result<TRmg> project = ReadProject(bytes);
        if (!project) {
            Report(io, name + ": " + project.error());
            return Fail(ErrorKind::Unreadable, project.error());
        }
        file.project = std::move(*project);
        return {};
    }
    if (Result<> notATable = TextTableProblem(bytes); !notATable) {
        Report(io, name + ": " + notATable.error());
        return notATable;
    }
    file.isTable = true;
    file.list = ScanTemplates(bytes);
    // The likely cause follows the message on the same line.
    if (Result<> listed = TemplatesListed(bytes, file.list.size()); !listed) {
        Report(io, name + ": " + listed.error());
        return listed;
    }
    file.table = std::move(bytes);
    return {};
}

LoadedTemplate ProjectTemplate(const TemplateFile& file) {
    LoadedTemplate out;
    out.name = file.project.Name;
    out.tmpl = file.project;
    return out;
}

// `k` must index `file.list`. The number from 1 and the name are set before importing, so they
// stay filled even when the import fails.
Result<> ImportListedTemplate(const TemplateFile& file, size_t k, TableLines& lines, LoadedTemplate& out) {
    out = LoadedTemplate();
    out.number = static_cast<int>(k + 1);
    out.name = ListedName(file.list[k]);
    GraphLayout layout;
    Result<TRmg> imported = ImportChosen(lines, file.list[k], layout, &out.losses);
    if (!imported)
        return imported.failure();
    out.tmpl = std::move(*imported);
    return {};
}

// Example: (3, "Duel") gives "#3 Duel"; an empty name gives just "#3".
std::string TemplateLabel(int number, const std::string& name) {
    std::string label = "#";
    label += std::to_string(number);
    if (!name.empty()) {
        label += ' ';
        label += name;
    }
    return label;
}

QCommandLineOption OneTemplateOption() {
    return QCommandLineOption(
        "template",
        QCoreApplication::translate(
            "Cli", "Шаблон #N (с 1) или шаблон с этим названием; нужен для таблицы из нескольких шаблонов."),
        QCoreApplication::translate("Cli", "#N|НАЗВАНИЕ"));
}

Result<> LoadOneTemplate(const QString& path, const std::optional<QString>& chosen, const char* synopsis, Io io,
                         LoadedTemplate& out) {
    TemplateFile file;
    if (Result<> read = ReadTemplateFile(path, file, io); !read)
        return read;
    if (!file.isTable) {
        out = ProjectTemplate(file);
        return {};
    }
    // A table with one entry and no --template uses entry 0. More entries without --template are a
    // usage error that lists them, e.g. "#1 A, #2 B".
    size_t k = 0;
    if (chosen) {
        int found = -1;
        if (Result<> picked = PickTemplateOrReport(file.list, *chosen, synopsis, io, found); !picked)
            return picked;
        k = static_cast<size_t>(found);
    } else if (file.list.size() > 1) {
        std::string which;
        for (size_t i = 0; i < file.list.size(); ++i) {
            if (i)
                which += ", ";
            which += EscapeControls(TemplateLabel(static_cast<int>(i + 1), ListedName(file.list[i])));
        }
        return ReportUsage(
            io, synopsis,
            WithArgs(translate("Cli", "%1: шаблонов в таблице — %2; выберите один параметром --template: %3"),
                     {EscapeControls(LocalPath(path)), std::to_string(file.list.size()), which}));
    }
    TableLines lines(file.table);
    if (Result<> imported = ImportListedTemplate(file, k, lines, out); !imported) {
        Report(io, imported.error());
        return imported;
    }
    // Losses are printed only after a successful import, one warning line each.
    for (const std::string& loss : out.losses.lines)
        Warn(io, loss);
    return {};
}

}  // namespace zw::cli
