// zonewright-cli formats: the formats the programs read and write.
#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "report/Json.h"
#include "report/ReportFormats.h"

namespace zw::cli {

namespace {

// The abilities as stable words for scripts.
std::vector<const char*> AbilityIds(const TemplateFormat& f) {
    // Abilities are listed in a fixed order (read, write-one, write-into-many); a format with none
    // gives an empty array.
    std::vector<const char*> ids;
    if (f.Can(kReadsTemplates))
        ids.push_back("read");
    if (f.Can(kWritesOne))
        ids.push_back("write-one");
    if (f.Can(kWritesIntoMany))
        ids.push_back("write-into-many");
    return ids;
}

// Writes one object per line, with a comma before every object after the first; no formats at all
// give "[\n]\n".
void PrintJson(std::ostream& os) {
    os << "[";
    bool first = true;
    for (const TemplateFormat* f : ProgramFormats().All()) {
        os << (first ? "\n" : ",\n") << "  {\"id\": ";
        first = false;
        JsonString(os, f->Id());
        os << ", \"name\": ";
        JsonString(os, f->Name());
        os << ", \"patterns\": ";
        JsonInlineArray(os, f->Patterns(), [](std::ostream& o, const std::string& p) { JsonString(o, p); });
        os << ", \"abilities\": ";
        JsonInlineArray(os, AbilityIds(*f), [](std::ostream& o, const char* a) { JsonString(o, a); });
        os << "}";
    }
    os << "\n]\n";
}

}  // namespace

int RunFormats(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption jsonOption("json",
                                        QCoreApplication::translate("Cli", "Выводит форматы массивом JSON (UTF-8)."));
    parser.addOption(jsonOption);
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kFormatsSynopsis,
            QT_TRANSLATE_NOOP("Cli",
                              "Перечисляет форматы файлов шаблонов, по одному в строке: идентификатор (для "
                              "'export --format'), название, шаблоны имён файлов и что формат умеет, через "
                              "табуляцию."),
            io);
        !parsed)
        return ExitCode(parsed);
    // The command takes options only; any positional argument is a usage error.
    if (!parser.positionalArguments().isEmpty())
        return UsageError(io, kFormatsSynopsis, translate("Cli", "команда не принимает аргументов"));
    if (parser.isSet(jsonOption)) {
        PrintJson(io.out);
        return kOk;
    }
    // Writes one tab-separated line per format; the patterns are joined by spaces, so a format
    // without patterns leaves an empty field between two tabs.
    for (const TemplateFormat* f : ProgramFormats().All()) {
        std::string patterns;
        for (const std::string& p : f->Patterns())
            patterns += (patterns.empty() ? "" : " ") + p;
        io.out << f->Id() << '\t' << f->Name() << '\t' << patterns << '\t' << AbilityWords(f->Abilities()) << '\n';
    }
    return kOk;
}

}  // namespace zw::cli
