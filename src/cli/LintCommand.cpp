// zonewright-cli lint: the findings of the analysis for projects and for
// the templates of tables, as text lines or one JSON array.
#include <algorithm>

#include "analysis/Analyse.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"

namespace zw::cli {

namespace {

// The severity in the user's words.
const char* SeverityWord(Severity s) {
    switch (s) {
        case Severity::Error: return "ошибка";
        case Severity::Warning: return "предупреждение";
        case Severity::Info: return "сведения";
    }
    return "сведения";
}

std::string Numbers(const std::vector<int>& indexes) {
    std::string s;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i) s += ", ";
        s += std::to_string(int64_t{indexes[i]} + 1);
    }
    return s;
}

// Prints findings as they come, in text or as the elements of one array.
class FindingWriter {
public:
    FindingWriter(std::ostream& os, bool json) : os_(os), json_(json) {
        if (json_) os_ << '[';
    }

    void Write(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        if (json_)
            WriteJson(path, file, t, f);
        else
            WriteText(path, file, t, f);
    }

    void End() {
        if (json_) os_ << (first_ ? "]\n" : "\n]\n");
    }

private:
    void WriteText(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        std::string message = f.message;
        std::replace(message.begin(), message.end(), '\r', ' ');
        std::replace(message.begin(), message.end(), '\n', ' ');
        os_ << EscapeControls(path.toStdString());
        if (file.isTable) os_ << EscapeControls(TemplateLabel(t.number, t.name));
        os_ << ": " << SeverityWord(f.severity) << ": [" << f.id << "] " << EscapeControls(message);
        if (!f.zones.empty() || !f.connections.empty()) {
            os_ << " (";
            if (!f.zones.empty()) os_ << "zones " << Numbers(f.zones);
            if (!f.zones.empty() && !f.connections.empty()) os_ << "; ";
            if (!f.connections.empty()) os_ << "connections " << Numbers(f.connections);
            os_ << ')';
        }
        os_ << '\n';
    }

    void WriteJson(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        const auto oneBased = [](std::ostream& os, int i) { os << int64_t{i} + 1; };
        os_ << (first_ ? "\n  " : ",\n  ");
        first_ = false;
        os_ << "{\"file\": ";
        JsonString(os_, path.toStdString());
        os_ << ", \"template\": ";
        if (file.isTable)
            os_ << t.number;
        else
            os_ << "null";
        os_ << ", \"name\": ";
        JsonString(os_, t.name);
        os_ << ", \"id\": ";
        JsonString(os_, f.id);
        os_ << ", \"severity\": ";
        JsonString(os_, SeverityName(f.severity));
        os_ << ", \"message\": ";
        JsonString(os_, f.message);
        os_ << ", \"zones\": ";
        JsonInlineArray(os_, f.zones, oneBased);
        os_ << ", \"connections\": ";
        JsonInlineArray(os_, f.connections, oneBased);
        os_ << '}';
    }

    std::ostream& os_;
    bool json_;
    bool first_ = true;
};

struct LintRun {
    FindingWriter& writer;
    bool unreadable = false;
    bool errors = false;

    void Lint(const QString& path, const TemplateFile& file, const LoadedTemplate& t) {
        AnalysisOptions options;
        options.importLosses = t.losses;
        for (const Finding& f : Analyse(t.tmpl, options)) {
            writer.Write(path, file, t, f);
            errors = errors || f.severity == Severity::Error;
        }
    }
};

}  // namespace

int RunLint(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption(
        "template", "In a table, only template #N (from 1) or the template of that name; a project is "
                    "always checked whole.",
        "#N|NAME");
    const QCommandLineOption jsonOption("json", "Prints one JSON array of findings instead of text lines.");
    parser.addOptions({templateOption, jsonOption});
    parser.addPositionalArgument("FILE", "A template project (.tpz) or a template table.", "FILE...");
    if (const int code = ParseCommandLine(
            parser, args, kLintSynopsis,
            "Checks templates for what would stop them from compiling or working in the game, what is "
            "almost always a mistake, and the balance between the players. A FILE that starts like a "
            "project is read as one; any other file is read as a table, whose templates are all checked "
            "(each imported and laid out as by 'import').\n\n"
            "Text: one line per finding,\n"
            "  FILE[#N NAME]: severity: [id] message (zones 3, 7; connections 2)\n"
            "where #N NAME names a table's template, zones and connections are numbered from 1 as the "
            "editor shows them, and a line break in the message is a space. Severities: ошибка "
            "(error), предупреждение (warning), сведения (info).\n\n"
            "--json: one array of objects with the keys file, template (the number in the table, null "
            "for a project), name, id, severity (error, warning, info), message (line breaks as \\r), "
            "zones and connections (numbers from 1).\n\n"
            "Ids: players, zone-dialog, name, size-range (errors); unreachable, isolated, "
            "self-connection, duplicate-connection, never-exists, passage-never, empty-treasure, overlap, "
            "unbalanced, import-loss (warnings); symmetry, symmetry-incomplete (info).\n\n"
            "A file that cannot be read, a table that lists no template or not the one asked for, and a "
            "template the import refuses each print one line on stderr; the other files are still "
            "checked. Exit code: 3 when anything could not be read, else 1 when a finding is an error, "
            "else 0.",
            io);
        code >= 0)
        return code;
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) return UsageError(io, kLintSynopsis, "expected at least one FILE");

    FindingWriter writer(io.out, parser.isSet(jsonOption));
    LintRun run{writer};
    for (const QString& path : paths) {
        TemplateFile file;
        if (ReadTemplateFile(path, file, io) >= 0) {
            run.unreadable = true;
            continue;
        }
        if (!file.isTable) {
            run.Lint(path, file, ProjectTemplate(file));
            continue;
        }
        size_t first = 0, end = file.list.size();
        if (parser.isSet(templateOption)) {
            const int k = FindListed(file.list, parser.value(templateOption));
            if (k < 0) {
                Report(io, path.toStdString() + ": в таблице нет шаблона " + parser.value(templateOption).toStdString());
                run.unreadable = true;
                continue;
            }
            first = static_cast<size_t>(k);
            end = first + 1;
        }
        for (size_t k = first; k < end; ++k) {
            LoadedTemplate t;
            if (const Result<> imported = ImportListedTemplate(file, k, t); !imported) {
                Report(io, path.toStdString() + TemplateLabel(t.number, t.name) + ": " + imported.error());
                run.unreadable = true;
                continue;
            }
            run.Lint(path, file, t);
        }
    }
    writer.End();
    io.out.flush();
    if (!io.out) {
        Report(io, "не удалось вывести результат: ошибка записи в стандартный вывод");
        return kFileError;
    }
    return run.unreadable ? kFileError : run.errors ? kCheckFailed : kOk;
}

}  // namespace zw::cli
