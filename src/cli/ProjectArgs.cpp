#include "cli/ProjectArgs.h"

#include <QCommandLineParser>
#include <string>

#include "cli/CommandLine.h"
#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw::cli {

bool LoadProjectOrReport(const QString& path, TRmg& t, Io io) {
    const Result<std::string> bytes = ReadWholeFile(path.toStdString(), kMaxProjectFileSize);
    if (!bytes) {
        Report(io, bytes.error());
        return false;
    }
    Result<TRmg> project = ReadProject(*bytes);
    if (!project) {
        Report(io, path.toStdString() + ": " + project.error());
        return false;
    }
    t = std::move(*project);
    return true;
}

int ParseProjectArgument(const QStringList& args, const char* synopsis, const char* description, Io io,
                         QString& path) {
    QCommandLineParser parser;
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    if (const int code = ParseCommandLine(parser, args, synopsis, description, io); code >= 0) return code;
    if (parser.positionalArguments().size() != 1)
        return UsageError(io, synopsis, "expected one PROJECT.tpz");
    path = parser.positionalArguments().front();
    return -1;
}

}  // namespace zw::cli
