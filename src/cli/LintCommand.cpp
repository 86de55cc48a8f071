// zonewright-cli lint: the findings of the analysis for projects and for
// the templates of tables, as text lines or one JSON array.
#include <algorithm>
#include <span>

#include <QCoreApplication>
#include "analysis/Analyse.h"
#include "analysis/Rules.h"

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"
#include "i18n/Translate.h"
#include "project/LocalPath.h"
#include "report/Json.h"

namespace zw::cli {

namespace {

// The severity in the user's words.
std::string SeverityWord(Severity s) {
    // Info leaves the switch, and the return after it covers Info and any other value, giving
    // "сведения".
    switch (s) {
    case Severity::Error:
        return translate("Cli", "ошибка");
    case Severity::Warning:
        return translate("Cli", "предупреждение");
    case Severity::Info:
        break;
    }
    return translate("Cli", "сведения");
}

// The name of findings of a severity, in the plural.
std::string SeverityGroup(Severity s) {
    // Same shape as SeverityWord. Any severity other than Error and Warning falls to the plural
    // for information.
    switch (s) {
    case Severity::Error:
        return translate("Cli", "ошибки");
    case Severity::Warning:
        return translate("Cli", "предупреждения");
    case Severity::Info:
        break;
    }
    return translate("Cli", "сведения");
}

// The rules' ids in their order, each group of one severity followed by
// its name: "players, name (ошибки); unreachable (предупреждения)".
std::string RuleIdList() {
    // Rules of one severity are grouped only where they are adjacent in analysis::Rules().
    // Example: A and B (Error), then C (Warning). The loop adds "A", skips the group name because
    // B shares the severity, then adds ", B (ошибки)", then "; C (предупреждения)". If
    // same-severity rules were not adjacent, their group name would appear more than once.
    const std::span<const analysis::Rule> rules = analysis::Rules();
    std::string list;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (i > 0)
            list += rules[i].severity == rules[i - 1].severity ? ", " : "; ";
        list += rules[i].id;
        if (i + 1 < rules.size() && rules[i + 1].severity == rules[i].severity)
            continue;
        list += " (" + SeverityGroup(rules[i].severity) + ")";
    }
    return list;
}

// The indexes are zero-based and printed one-based, as the editor shows them. They are widened to
// int64_t first, so INT_MAX prints as 2147483648 instead of overflowing. Example: {2, 6} gives "3,
// 7".
std::string Numbers(const std::vector<int>& indexes) {
    std::string s;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i)
            s += ", ";
        s += std::to_string(int64_t{indexes[i]} + 1);
    }
    return s;
}

// Prints findings as they come, in text or as the elements of one array.
class FindingWriter {
public:
    // In JSON mode the opening bracket is written at once. End must then be called once after the
    // last Write to close the array, even when no finding is written.
    FindingWriter(std::ostream& os, bool json) : os_(os), json_(json) {
        if (json_)
            os_ << '[';
    }

    void Write(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        if (json_)
            WriteJson(path, file, t, f);
        else
            WriteText(path, file, t, f);
    }

    void End() {
        // When nothing was written, first_ is still true and the output is "[]\n". Otherwise each
        // element began on its own line, so the closing bracket goes on a new line.
        if (json_)
            os_ << (first_ ? "]\n" : "\n]\n");
    }

private:
    void WriteText(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        // The message is copied into a reused buffer, and CR and LF become spaces so that each
        // finding stays on one output line.
        message_ = f.message;
        std::replace(message_.begin(), message_.end(), '\r', ' ');
        std::replace(message_.begin(), message_.end(), '\n', ' ');
        // A table of many templates gives several findings each: the file's
        // and the template's part of the line are made once.
        if (path != lastPath_) {
            lastPath_ = path;
            pathText_ = EscapeControls(LocalPath(path));
            // Resetting the cached number forces the label to be rebuilt for a new file, even if
            // its first template has the same number and name as the last one of the previous
            // file.
            lastNumber_ = -1;
        }
        // Projects never get a template label. For tables, the label is cached by template number
        // and name.
        if (file.isTable && (t.number != lastNumber_ || t.name != lastName_)) {
            lastNumber_ = t.number;
            lastName_ = t.name;
            label_ = EscapeControls(TemplateLabel(t.number, t.name));
        }
        os_ << pathText_;
        if (file.isTable)
            os_ << label_;
        // Result example: "FILE: ошибка: [players] message (локации 3, 7; переходы 2)", with the
        // template label right after the file for tables.
        os_ << ": " << SeverityWord(f.severity) << ": [" << f.id << "] " << EscapeControls(message_);
        // The parenthesised part appears only when the finding names zones or connections, and ";
        // " separates them only when it names both.
        if (!f.zones.empty() || !f.connections.empty()) {
            os_ << " (";
            if (!f.zones.empty())
                os_ << WithArgs(translate("Cli", "локации %1"), {Numbers(f.zones)});
            if (!f.zones.empty() && !f.connections.empty())
                os_ << "; ";
            if (!f.connections.empty())
                os_ << WithArgs(translate("Cli", "переходы %1"), {Numbers(f.connections)});
            os_ << ')';
        }
        os_ << '\n';
    }

    void WriteJson(const QString& path, const TemplateFile& file, const LoadedTemplate& t, const Finding& f) {
        const auto oneBased = [](std::ostream& os, int i) { os << int64_t{i} + 1; };
        // Every element after the first is preceded by a comma. Each starts on a new line indented
        // by two spaces, which End relies on for its closing line.
        os_ << (first_ ? "\n  " : ",\n  ");
        first_ = false;
        os_ << "{\"file\": ";
        // JSON gets the path exactly as given on the command line, while the text form uses
        // LocalPath with controls escaped.
        JsonString(os_, path.toStdString());
        os_ << ", \"template\": ";
        // "template" is the table number for a table's template and null for a project. "name" is
        // written in both cases.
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
        // Zone and connection indexes go out one-based through the oneBased lambda, which widens
        // each to int64_t before adding 1.
        JsonInlineArray(os_, f.zones, oneBased);
        os_ << ", \"connections\": ";
        JsonInlineArray(os_, f.connections, oneBased);
        os_ << '}';
    }

    std::ostream& os_;
    bool json_;
    bool first_ = true;
    QString lastPath_;
    std::string pathText_;
    int lastNumber_ = -1;
    std::string lastName_;
    std::string label_;
    std::string message_;
};

// Collects the outcome of the whole run across all files. Every template goes through the one
// shared writer, and the three flags decide the exit code once every file is done.
struct LintRun {
    FindingWriter& writer;
    bool unreadable = false;
    bool ambiguous = false;  // --template names several templates of a table
    bool errors = false;

    // The template's import losses are handed to the analysis through the options. Once any
    // finding has Error severity, errors stays true for the rest of the run.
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

// Parses options, rejects a missing file or a malformed '#N' before reading anything, then lints
// each file in turn. A failure in one file only sets a flag and moves on. After the loop the JSON
// array is closed, stdout is flushed and checked, and the exit code is chosen from the flags.
int RunLint(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption(
        "template",
        QCoreApplication::translate(
            "Cli",
            "В таблице — только шаблон #N (с 1) или шаблон с этим названием; проект всегда проверяется "
            "целиком."),
        QCoreApplication::translate("Cli", "#N|НАЗВАНИЕ"));
    const QCommandLineOption jsonOption(
        "json", QCoreApplication::translate("Cli", "Выводит один массив JSON с находками вместо строк текста."));
    parser.addOptions({templateOption, jsonOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ФАЙЛ"),
                                 QCoreApplication::translate("Cli", "Проект шаблона (.tpz) или таблица шаблонов."),
                                 QCoreApplication::translate("Cli", "ФАЙЛ..."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kLintSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Проверяет шаблоны: что помешает их компилировать или играть по ним, что почти всегда "
                "ошибка и равны ли силы игроков. ФАЙЛ, начинающийся как проект, читается как проект; любой "
                "другой файл читается как таблица, и проверяются все её шаблоны (каждый импортируется и "
                "расставляется, как командой 'import').\n\nТекст: по строке на находку,\n  ФАЙЛ[#N НАЗВАНИЕ]: "
                "важность: [id] сообщение (локации 3, 7; переходы 2)\nгде #N НАЗВАНИЕ указывает шаблон "
                "таблицы, локации и переходы нумеруются с 1, как их показывает редактор, а перевод строки "
                "в сообщении заменяется пробелом. Важность: ошибка, предупреждение, сведения.\n\n--json: "
                "один массив объектов с ключами file, template (номер в таблице, null для проекта), name, "
                "id, severity (error, warning, info), message (переводы строк как \\r), zones и connections "
                "(номера с 1).\n\nId: %1.\n\nФайл, который не удалось прочитать, таблица без шаблонов "
                "или без запрошенного шаблона и шаблон, который не удалось импортировать, выводят по "
                "строке в stderr; остальные файлы всё равно проверяются. Название из --template, которое носят "
                "несколько шаблонов таблицы, — неверный вызов: выводятся их номера, а остальные файлы всё равно "
                "проверяются. Код завершения: 2 при неверном вызове (в том числе при таком названии), иначе 3, "
                "если что-то не удалось прочитать, иначе 1, если среди находок есть ошибка, иначе 0."),
            io, RuleIdList());
        !parsed)
        return ExitCode(parsed);
    const QStringList paths = parser.positionalArguments();
    // At least one FILE is required. Paths are linted in the order given.
    if (paths.isEmpty())
        return UsageError(io, kLintSynopsis, translate("Cli", "ожидается хотя бы один ФАЙЛ"));
    // A malformed #N is wrong whatever the files hold.
    if (parser.isSet(templateOption) && MalformedTemplateNumber(parser.value(templateOption)))
        return UsageError(io, kLintSynopsis, PickTemplate({}, parser.value(templateOption)).error());

    // The writer exists before any file is read, so in JSON mode the output is a valid array even
    // if every file fails.
    FindingWriter writer(io.out, parser.isSet(jsonOption));
    LintRun run{writer};
    for (const QString& path : paths) {
        TemplateFile file;
        if (!ReadTemplateFile(path, file, io)) {
            run.unreadable = true;
            continue;
        }
        // A project is always linted whole, whatever --template says, as the help text states.
        if (!file.isTable) {
            run.Lint(path, file, ProjectTemplate(file));
            continue;
        }
        // By default the table's templates are linted from index 0 up to, but not including, the
        // list size.
        size_t first = 0, end = file.list.size();
        if (parser.isSet(templateOption)) {
            // k receives the zero-based index of the chosen template. A Usage failure means the
            // name matches several templates and sets ambiguous. Any other failure sets
            // unreadable. Either way the remaining files are still linted.
            int k = -1;
            // A template the table does not hold counts as what could not be read.
            if (const Result<> picked = PickTemplateOrReport(file.list, parser.value(templateOption), kLintSynopsis, io,
                                                             k, LocalPath(path) + ": ");
                !picked) {
                (picked.kind() == ErrorKind::Usage ? run.ambiguous : run.unreadable) = true;
                continue;
            }
            // On success the range narrows to that one template: [k, k+1).
            first = static_cast<size_t>(k);
            end = first + 1;
        }
        // TableLines is built once per table and shared by every ImportListedTemplate call for
        // that table.
        TableLines lines(file.table);
        for (size_t k = first; k < end; ++k) {
            LoadedTemplate t;
            // A template that fails to import is reported on stderr with its file and label. The
            // table's other templates are still linted.
            if (const Result<> imported = ImportListedTemplate(file, k, lines, t); !imported) {
                Report(io, LocalPath(path) + TemplateLabel(t.number, t.name) + ": " + imported.error());
                run.unreadable = true;
                continue;
            }
            run.Lint(path, file, t);
        }
    }
    // End must come before the flush, so that the closing bracket is included in the stream state
    // checked below.
    writer.End();
    io.out.flush();
    // A failed write to stdout overrides every other outcome and returns kFileError.
    if (!io.out) {
        Report(io, translate("Cli", "не удалось вывести результат: ошибка записи в стандартный вывод"));
        return kFileError;
    }
    // The priority follows the help text: an ambiguous name beats unreadable input, which beats
    // Error findings. kOk is returned only when none of the three flags is set.
    return run.ambiguous    ? ExitCode(ErrorKind::Usage)
           : run.unreadable ? ExitCode(ErrorKind::Unreadable)
           : run.errors     ? ExitCode(ErrorKind::CheckFailed)
                            : kOk;
}

}  // namespace zw::cli
