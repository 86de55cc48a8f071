#include "cli/TemplateFiles.h"

#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/ProjectFile.h"
#include "table/Layout.h"
#include "table/TableFile.h"

namespace zw::cli {

namespace {

constexpr std::string_view kProjectSignature = "TMPLv099";

}  // namespace

int ReadTemplateFile(const QString& path, TemplateFile& file, Io io) {
    const std::string name = path.toStdString();
    // Read once, with the larger of the two limits: a pipe cannot be read twice.
    Result<std::string> read = LoadTable(name);
    if (!read) {
        Report(io, read.error());
        return kFileError;
    }
    std::string bytes = std::move(*read);
    file = TemplateFile();
    if (bytes.compare(0, kProjectSignature.size(), kProjectSignature) == 0) {
        if (bytes.size() > kMaxProjectFileSize) {
            Report(io, WithArgs(translate("FileIo", "Не удалось прочитать файл %1: файл больше %2 байт"),
                                {name, std::to_string(kMaxProjectFileSize)}));
            return kFileError;
        }
        Result<TRmg> project = ReadProject(bytes);
        if (!project) {
            Report(io, name + ": " + project.error());
            return kFileError;
        }
        file.project = std::move(*project);
        return -1;
    }
    if (const std::string problem = TextTableProblem(bytes); !problem.empty()) {
        Report(io, name + ": " + problem);
        return kFileError;
    }
    file.isTable = true;
    file.list = ScanTemplates(bytes);
    if (file.list.empty()) {
        std::string message = name + ": " + translate("TableFile", kNoTemplateFoundMessage);
        if (const std::string hint = NoTemplateHint(bytes); !hint.empty()) message += " " + hint;
        Report(io, message);
        return kCheckFailed;
    }
    file.table = std::move(bytes);
    return -1;
}

LoadedTemplate ProjectTemplate(const TemplateFile& file) {
    LoadedTemplate out;
    out.name = file.project.Name;
    out.tmpl = file.project;
    return out;
}

Result<> ImportListedTemplate(const TemplateFile& file, size_t k, LoadedTemplate& out) {
    out = LoadedTemplate();
    out.number = static_cast<int>(k + 1);
    out.name = ListedName(file.list[k]);
    GraphLayout layout;
    Result<TRmg> imported = ImportChosen(file.table, file.list[k], layout, &out.losses);
    if (!imported) return Fail(imported.error());
    out.tmpl = std::move(*imported);
    return {};
}

std::string TemplateLabel(int number, const std::string& name) {
    std::string label = "#";
    label += std::to_string(number);
    if (!name.empty()) {
        label += ' ';
        label += name;
    }
    return label;
}

}  // namespace zw::cli
