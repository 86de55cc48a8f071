/*
 * Holds steps shared by commands that work on a single project file. The argument parser accepts
 * exactly one PROJECT.tpz. The loader reads the file, decodes it, and on failure prints one line
 * naming the file before returning an Unreadable failure. After a command writes a project, it
 * prints its confirmation line on stdout through SayProjectWritten.
 */
#include "cli/ProjectArgs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string>

#include "cli/CommandLine.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "project/FileIo.h"
#include "project/LocalPath.h"
#include "project/ProjectFile.h"
#include "table/TableFile.h"

namespace zw::cli {

Result<> LoadProjectOrReport(const QString& path, TRmg& t, Io io) {
    // The read is capped at kMaxProjectFileSize. A read error is reported as is, without a path
    // prefix added here.
    const Result<std::string> bytes = ReadWholeFile(LocalPath(path), kMaxProjectFileSize);
    if (!bytes) {
        Report(io, bytes.error());
        return Fail(ErrorKind::Unreadable, bytes.error());
    }
    Result<TRmg> project = ReadProject(*bytes);
    if (!project) {
        // When the bytes are not a project but look like a template table, the decoder's error is
        // replaced by a hint to import a template first.
        const std::string reason = IsTemplateTable(*bytes)
                                       ? translate("Cli",
                                                   "это таблица шаблонов; сначала импортируйте шаблон (zonewright-cli "
                                                   "import ТАБЛИЦА '#N' ПРОЕКТ.tpz)")
                                       : project.error();
        Report(io, LocalPath(path) + ": " + reason);
        // The printed line has the local path as prefix, while the returned failure carries only
        // the reason.
        return Fail(ErrorKind::Unreadable, reason);
    }
    t = std::move(*project);
    return {};
}

void SayProjectWritten(Io io, const std::string& path, const TRmg& t) {
    io.out << WithArgs(translate("Cli", "записан %1 (локаций: %2)"),
                       {EscapeControls(path), std::to_string(t.Zones.size())})
           << "\n";
}

Result<> ParseProjectArgument(const QStringList& args, const char* synopsis, const char* description, Io io,
                              QString& path) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    if (Result<> parsed = ParseCommandLine(parser, args, synopsis, description, io); !parsed)
        return parsed;
    // Anything other than exactly one positional argument is a usage error, reported through
    // ReportUsage with the synopsis.
    if (parser.positionalArguments().size() != 1)
        return ReportUsage(io, synopsis, translate("Cli", "ожидается один ПРОЕКТ.tpz"));
    path = parser.positionalArguments().front();
    return {};
}

}  // namespace zw::cli
