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

bool LoadProjectOrReport(const QString& path, TRmg& t, Io io) {
    const Result<std::string> bytes = ReadWholeFile(LocalPath(path), kMaxProjectFileSize);
    if (!bytes) {
        Report(io, bytes.error());
        return false;
    }
    Result<TRmg> project = ReadProject(*bytes);
    if (!project) {
        Report(io, LocalPath(path) + ": " +
                       (IsTemplateTable(*bytes)
                            ? translate("Cli",
                                        "это таблица шаблонов; сначала импортируйте шаблон (zonewright-cli import "
                                        "ТАБЛИЦА '#N' ПРОЕКТ.tpz)")
                            : project.error()));
        return false;
    }
    t = std::move(*project);
    return true;
}

void SayProjectWritten(Io io, const std::string& path, const TRmg& t) {
    io.out << WithArgs(translate("Cli", "записан %1 (локаций: %2)"),
                       {EscapeControls(path), std::to_string(t.Zones.size())})
           << "\n";
}

int ParseProjectArgument(const QStringList& args, const char* synopsis, const char* description, Io io,
                         QString& path) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ПРОЕКТ.tpz"),
                                 QCoreApplication::translate("Cli", "Проект шаблона."));
    if (const int code = ParseCommandLine(parser, args, synopsis, description, io); code >= 0) return code;
    if (parser.positionalArguments().size() != 1)
        return UsageError(io, synopsis, translate("Cli", "ожидается один ПРОЕКТ.tpz"));
    path = parser.positionalArguments().front();
    return -1;
}

}  // namespace zw::cli
