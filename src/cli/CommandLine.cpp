/*
 * Gives every command the same parsing and usage reporting. The command name is taken from the
 * untranslated synopsis, errors print a usage line to stderr, and help replaces Qt's first line
 * with the translated synopsis.
 */
#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <QSet>

#include "i18n/Translate.h"

namespace zw::cli {

namespace {

std::string CommandOf(const char* synopsis) {
    const std::string s = synopsis;
    // This keeps the text before the first space, so "formats [--json]" gives "formats"; with no
    // space, find gives npos and the whole synopsis is kept.
    return s.substr(0, s.find(' '));
}

}  // namespace

Failure ReportUsage(Io io, const char* synopsis, const std::string& message) {
    io.err << "zonewright-cli " << CommandOf(synopsis) << ": " << message << "\n"
           << WithArgs(translate("Cli", "использование: zonewright-cli %1"), {translate("Cli", synopsis)}) << "\n";
    return Fail(ErrorKind::Usage, message);
}

int UsageError(Io io, const char* synopsis, const std::string& message) {
    return ExitCode(ReportUsage(io, synopsis, message).kind);
}

Result<> ParseCommandLine(QCommandLineParser& parser, const QStringList& args, const char* synopsis,
                          const char* description, Io io, const std::string& descriptionArg) {
    parser.setApplicationDescription(
        descriptionArg.empty() ? QCoreApplication::translate("Cli", description)
                               : QString::fromStdString(WithArgs(translate("Cli", description), {descriptionArg})));
    const QCommandLineOption help = parser.addHelpOption();
    const QString program = QString::fromStdString("zonewright-cli " + CommandOf(synopsis));
    // QCommandLineParser takes the first entry as the program name, so one is put before the
    // arguments.
    if (!parser.parse(QStringList{program} + args))
        return ReportUsage(io, synopsis, parser.errorText().toStdString());
    if (parser.isSet(help) || parser.isSet("help-all")) {
        // Qt's own first line names "[options]"; ours is the synopsis.
        std::string text = parser.helpText().toStdString();
        // Replaces everything before the first newline and keeps the rest of Qt's help text.
        text.replace(0, text.find('\n'),
                     WithArgs(translate("Cli", "использование: zonewright-cli %1"), {translate("Cli", synopsis)}));
        io.out << text;
        return Fail(ErrorKind::HelpShown, {});
    }
    QSet<QString> seen;
    // optionNames lists names as they appear, repeats included, so a name seen twice is a usage
    // error.
    for (const QString& name : parser.optionNames()) {
        if (seen.contains(name))
            return ReportUsage(
                io, synopsis,
                WithArgs(translate("Cli", "параметр «%1» указан больше одного раза"), {name.toStdString()}));
        seen.insert(name);
    }
    return {};
}

}  // namespace zw::cli
