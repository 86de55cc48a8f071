#include "cli/ProjectArgs.h"

#include <QCommandLineParser>
#include <string>

#include "cli/CommandLine.h"
#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw::cli {

bool LoadProjectOrReport(const QString& path, TRmg& t, Io io) {
    std::string bytes, error;
    if (!ReadWholeFile(path.toStdString(), bytes, error, kMaxProjectFileSize)) {
        Report(io, error);
        return false;
    }
    ProjectReadResult r = ReadProject(bytes);
    if (!r.ok) {
        Report(io, path.toStdString() + ": " + r.error);
        return false;
    }
    t = std::move(r.tmpl);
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
